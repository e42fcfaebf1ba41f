// The program's help: HTML pages compiled in as Qt resources, shown at a topic number or at the
// keyword index, in a small window beside the program.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QUrl>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace mindloom {

// Pages of a help set `name` lie under ":/help/<name>/": "<topic>.html" for every topic number
// and "index.html", the keyword index. The executable links the set's .qrc file.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& helpName, const QString& title, QWidget* parent = nullptr);

    // Shows the window (not modal) at a topic; a topic without a page says so and links the index.
    void openTopic(int topic);
    // Shows the keyword index with its search field; a non-empty keyword is searched for in it.
    void openKeywordIndex(const QString& keyword = {});
    // The index's search field: typing selects the first keyword entry that starts with the text
    // (or else holds it) and scrolls to it; Return opens its page.
    QLineEdit* keywordField() const { return keywordField_; }
    // Selects the entry found for `text`; false when no entry holds it.
    bool findKeyword(const QString& text);

    bool hasTopic(int topic) const;
    QUrl topicUrl(int topic) const;
    QUrl indexUrl() const;

    // The topic shown last: its number, kIndexTopic for the keyword index, 0 before any.
    static constexpr int kIndexTopic = -1;
    int shownTopic() const { return shownTopic_; }
    QTextBrowser* browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showWindow();
    void openFoundKeyword();

    QString helpName_;
    QTextBrowser* browser_;
    QLabel* keywordLabel_;
    QLineEdit* keywordField_;
    int shownTopic_ = 0;
    QPointer<QWidget> watchedOwner_;  // the modal window the help was opened from, while it is open
};

}  // namespace mindloom
