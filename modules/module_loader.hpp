// Opens the program's modules (modules/<name>/) the first time a command needs them.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace varnotel {

// Adds the installed modules' folder (/usr/lib/varnotel/modules for /usr/bin) to the search path; the
// executable's own folder (the build tree) is searched already. Called once at start-up, after the
// application object exists.
void addInstalledModuleFolder();

// The module's root object, loaded on first use from its file "<name>.so" ("<name>.dll") in the
// search path, or null with `error` set to the loader's reason. A loaded module stays loaded.
QObject* loadModuleRoot(const QString& name, QString& error);

// The reason given when the file `name` loads but is another module.
QString notTheExpectedModuleText(const QString& name);

// The module's interface, or null with `error` set (also when the file is not that module).
template <typename Interface>
Interface* loadModule(const QString& name, QString& error) {
  QObject* root = loadModuleRoot(name, error);
  if (root == nullptr) return nullptr;
  auto* module = qobject_cast<Interface*>(root);
  if (module == nullptr) error = notTheExpectedModuleText(name);
  return module;
}

// The message shown when a command's module is missing: the command cannot run, and why.
QString missingModuleText(const QString& command, const QString& error);

// The interface of the module `name` (its kXxxModuleName) for the command named `command`; when
// the module cannot be loaded, `tell` gets the message that the command cannot run, and why, and
// the result is null.
template <typename Interface>
Interface* loadModuleFor(const char* name, const QString& command,
                         const std::function<void(const QString&)>& tell) {
  QString error;
  auto* module = loadModule<Interface>(QString::fromLatin1(name), error);
  if (module == nullptr) tell(missingModuleText(command, error));
  return module;
}

}  // namespace varnotel
