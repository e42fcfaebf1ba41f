// pictor's help window over its compiled-in pages ("Pictor.hlp").
#pragma once

class QWidget;

namespace mindloom {
class HelpWindow;
}

namespace painter {

// A help window over pictor's pages: openTopic(n) for the topics the painter uses,
// openKeywordIndex() for "Contents".
mindloom::HelpWindow* makePictorHelp(QWidget* parent = nullptr);

}  // namespace painter
