#!/usr/bin/env bash
# Starts a private CUPS scheduler for the print tests and makes a queue that writes each job to
# a file its default printer. Everything lives in DIR; the system's own CUPS is never touched.
#   setup-test-printer.sh DIR  -> DIR/cups.sock (the server), DIR/cupsd.pid, jobs in DIR/out/
# Exit status 77 when the scheduler cannot run here (not root, or CUPS not installed).
set -euo pipefail
dir=${1:?usage: setup-test-printer.sh DIR}
skip() {
  echo "setup-test-printer: $*" >&2
  # A scheduler this script started and cannot use is stopped again.
  [ -f "$dir/cupsd.pid" ] && kill "$(cat "$dir/cupsd.pid")" 2>/dev/null && rm -f "$dir/cupsd.pid"
  exit 77
}

[ "$(id -u)" -eq 0 ] || skip "the scheduler needs root to run its file device"
command -v cupsd >/dev/null || skip "cupsd is missing (package cups)"
command -v lpadmin >/dev/null || skip "lpadmin is missing (package cups-client)"

mkdir -p "$dir"/{etc,spool,cache,state,tmp,log,out}
# Jobs run as the scheduler's unprivileged user, which must be able to write the output file.
chmod 0777 "$dir/out"
chmod 0755 "$dir"
socket="$dir/cups.sock"

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice Yes
FatalErrors none
CONF

cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

for _ in $(seq 100); do
  lpstat -h "$socket" -r >/dev/null 2>&1 && break
  kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || skip "cupsd did not start: $(cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null)"
  sleep 0.1
done
lpstat -h "$socket" -r >/dev/null 2>&1 || skip "cupsd did not answer on $socket"

# The queue's one filter passes the PDF that Qt sends through unchanged to the file device
# (a queue without any filter would run no process at all and write nothing).
mkdir -p "$dir/filter"
cat >"$dir/filter/pass-through" <<'FILTER'
#!/bin/sh
# CUPS filter arguments: job user title copies options [file]; the document goes to stdout.
exec cat "${6:--}"
FILTER
chmod 0755 "$dir/filter" "$dir/filter/pass-through"
cat >"$dir/pass-through.ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASSPDF.PPD"
*Manufacturer: "Varnotel"
*Product: "(Test)"
*ModelName: "Varnotel test PDF file"
*ShortNickName: "Varnotel test PDF file"
*NickName: "Varnotel test PDF file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 $dir/filter/pass-through"
*OpenUI *PageSize: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
PPD
lpadmin -h "$socket" -p varnotel-test -E -v "file://$dir/out/printed.pdf" -P "$dir/pass-through.ppd" \
  2>"$dir/log/lpadmin.out" || skip "lpadmin failed: $(cat "$dir/log/lpadmin.out")"
lpadmin -h "$socket" -d varnotel-test 2>>"$dir/log/lpadmin.out" || skip "lpadmin -d failed"
echo "$socket"
