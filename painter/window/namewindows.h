// TForm5, the hint prompt of a new tool, and TForm6, the name prompt of a new menu item.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace painter {

// What the two prompts share: two lines of text, an edit line of at most 30 characters, "OK",
// and a line that says why a text cannot be taken.
class NamePrompt : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 30;

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* Button1;  // "OK"
    QLabel* Problem;       // hidden while the text can be taken

    // Every time the window is shown: an empty edit line with the focus.
    void FormShow();
    // The edit line in Windows-1251, or why the library cannot hold it.
    std::string text1251(std::string* why = nullptr) const;

protected:
    NamePrompt(const QString& caption, const QString& line1, const QString& line2, QWidget* parent);
    // Shows why the text was refused; the window stays open with the text selected.
    void refuse(const std::string& why);
};

class TForm5 : public NamePrompt {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    // "OK": an empty hint is taken (no hint); one the library cannot hold keeps the window open.
    void Button1Click();
    // The hint to use however the window was closed: a hint the library cannot hold counts as none.
    std::string hint1251() const;
};

class TForm6 : public NamePrompt {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    QLabel* Label3;  // hidden: "your item of the menu", the name offered for an empty line
    // "OK": an empty line gets the offered name, selected, and the window stays open; a name the
    // library cannot hold keeps the window open; otherwise result 1.
    void Button1Click();
    // A menu item is never left without a name: Escape does not close the window.
    void reject() override {}
};

}  // namespace painter
