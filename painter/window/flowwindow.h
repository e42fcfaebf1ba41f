// Gives pictor's main window its change flow: the change dialog and the statement menu behind the
// window's hooks (openChangeDialog, showStatementMenu, hideStatementMenu).
#pragma once

namespace painter {

class TForm1;

void installChangeFlow(TForm1& window);

}  // namespace painter
