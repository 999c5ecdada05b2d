// Access keys that press their button at once, in the order the keys were typed.
#pragma once

class QWidget;

namespace varnotel {

// Makes the access keys ("&C", "C&E", "&Ok") of every button in `window` click their button at
// once, showing the pressed look for a moment afterwards. The toolkit's own access keys click
// 100 ms later, after any key typed meanwhile, so that «5 + 3 Alt+E 4 Enter» typed quickly
// would clear the 4 rather than the 3.
void pressAccessKeysAtOnce(QWidget* window);

}  // namespace varnotel
