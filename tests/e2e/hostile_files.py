"""Settings folders whose files beside varnotel.cnf stand in a hostile form, for the end-to-end
test of the start-up and its benchmark: each of the six files the program reads as a named pipe,
a link to /dev/zero, a folder, binary bytes, a sparse file of 3 GiB or a loop of links, the other
files sound."""
import os

FILES = {
    "settings": "varnotel.cnf",
    "date": "varnotel.date",
    "origins": "varnotel.origins",
    "flags": "varnotel.flags",
    "history": "varnotel.history.csv",
    "options": "varnotel.ini",
}

SOUND = {
    "settings": b" 25 \r\nGBP\r\n 2 \r\n 0.84638 \r\n",
    "date": b"2024-06-28\r\n",
    "origins": b"varnotel origins 1\r\nE\t2024-06-28\t0.84638\tGBP\r\n",
    "flags": b"varnotel flags 1\r\nUS\tUSD\r\n",
    "history": b"Date,GBP,\n2024-06-28,0.84638,\n",
    "options": b"[Rates]\r\nAutomaticUpdate=false\r\n",
}


def _pipe(path):
    os.mkfifo(path, 0o600)


def _zero(path):
    os.symlink("/dev/zero", path)


def _folder(path):
    os.mkdir(path)


def _binary(path):
    with open(path, "wb") as f:
        f.write(bytes(i * 7 % 256 for i in range(4096)))


def _sparse(path):
    with open(path, "wb") as f:
        f.truncate(3 << 30)


def _loop(path):
    os.symlink(path + ".other", path)
    os.symlink(path, path + ".other")


FORMS = {
    "a named pipe": _pipe,
    "a link to /dev/zero": _zero,
    "a folder": _folder,
    "binary bytes": _binary,
    "3 GiB, sparse": _sparse,
    "a loop of links": _loop,
}


def make_folder(folder, file, form):
    """Writes the sound files into `folder`, then puts `file` (a key of FILES) in `form` (a key of
    FORMS); returns the path of that file."""
    for key, name in FILES.items():
        if key != file:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(SOUND[key])
    path = os.path.join(folder, FILES[file])
    FORMS[form](path)
    return path


def state(path):
    """What stands at `path`, enough to tell any change: its kind, a link's target, a file's size,
    modification time and (when small) bytes."""
    status = os.lstat(path)
    described = [status.st_mode, status.st_mtime_ns]
    if os.path.islink(path):
        described.append(os.readlink(path))
    elif os.path.isfile(path):
        described.append(status.st_size)
        if status.st_size <= 1 << 20:
            with open(path, "rb") as f:
                described.append(f.read())
    return described
