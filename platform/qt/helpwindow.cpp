// The help window: a text browser over the help set's resource pages.
#include "platform/qt/helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>

namespace mindloom {

HelpWindow::HelpWindow(const QString& helpName, const QString& title, QWidget* parent)
    : QDialog(parent),
      helpName_(helpName),
      browser_(new QTextBrowser(this)),
      keywordLabel_(new QLabel(tr("Type the first letters of a &keyword:"), this)),
      keywordField_(new QLineEdit(this)) {
    setWindowTitle(title);
    setModal(false);
    resize(620, 480);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSearchPaths({QStringLiteral(":/help/%1").arg(helpName_)});

    auto* contents = new QPushButton(tr("Contents"), this);
    auto* back = new QPushButton(tr("Back"), this);
    auto* close = new QPushButton(tr("Close"), this);
    connect(contents, &QPushButton::clicked, this, [this] { openKeywordIndex(); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    back->setEnabled(false);
    // Return belongs to the search field (it opens the entry found), not to a default button.
    for (QPushButton* button : {contents, back, close}) button->setAutoDefault(false);
    keywordLabel_->setBuddy(keywordField_);
    connect(keywordField_, &QLineEdit::textEdited, this, &HelpWindow::findKeyword);
    connect(keywordField_, &QLineEdit::returnPressed, this, &HelpWindow::openFoundKeyword);
    // The search field belongs to the index: it shows while the index does.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
        const bool index = source == indexUrl();
        keywordLabel_->setVisible(index);
        keywordField_->setVisible(index);
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keywordLabel_);
    layout->addWidget(keywordField_);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
}

QUrl HelpWindow::topicUrl(int topic) const {
    return QUrl(QStringLiteral("qrc:/help/%1/%2.html").arg(helpName_).arg(topic));
}

QUrl HelpWindow::indexUrl() const { return QUrl(QStringLiteral("qrc:/help/%1/index.html").arg(helpName_)); }

bool HelpWindow::hasTopic(int topic) const {
    return QFile::exists(QStringLiteral(":/help/%1/%2.html").arg(helpName_).arg(topic));
}

void HelpWindow::openTopic(int topic) {
    shownTopic_ = topic;
    if (hasTopic(topic)) {
        browser_->setSource(topicUrl(topic));
    } else {
        browser_->setHtml(QStringLiteral("<h2>Help</h2><p>There is no help page for topic %1.</p>"
                                         "<p><a href=\"%2\">Contents</a></p>")
                              .arg(topic)
                              .arg(indexUrl().toString()));
    }
    keywordLabel_->hide();
    keywordField_->hide();
    showWindow();
}

void HelpWindow::openKeywordIndex(const QString& keyword) {
    shownTopic_ = kIndexTopic;
    if (browser_->source() == indexUrl()) browser_->moveCursor(QTextCursor::Start);
    else browser_->setSource(indexUrl());
    keywordField_->setText(keyword);
    if (!keyword.isEmpty()) findKeyword(keyword);
    showWindow();
    keywordField_->setFocus();
}

namespace {

// The link of an index entry: the anchor its text carries.
QString linkOf(const QTextBlock& block) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().charFormat().isAnchor()) return fragment.fragment().charFormat().anchorHref();
    return {};
}

}  // namespace

// The entries are the links of the index after its "Keywords" heading (of the whole index when it
// has none); entries starting with the text come before entries that only hold it.
bool HelpWindow::findKeyword(const QString& text) {
    const QTextDocument* index = browser_->document();
    QTextBlock first = index->begin();
    for (QTextBlock block = index->begin(); block.isValid(); block = block.next())
        if (block.text().trimmed() == QStringLiteral("Keywords")) first = block.next();
    const QString wanted = text.trimmed();
    QTextBlock found;
    for (const bool prefix : {true, false}) {
        for (QTextBlock block = first; block.isValid() && !found.isValid(); block = block.next()) {
            if (linkOf(block).isEmpty()) continue;
            const QString entry = block.text().trimmed();
            if (prefix ? entry.startsWith(wanted, Qt::CaseInsensitive) : entry.contains(wanted, Qt::CaseInsensitive))
                found = block;
        }
        if (found.isValid()) break;
    }
    if (!found.isValid() || wanted.isEmpty()) return false;
    QTextCursor cursor(found);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    browser_->setTextCursor(cursor);
    browser_->ensureCursorVisible();
    return true;
}

void HelpWindow::openFoundKeyword() {
    const QString link = linkOf(browser_->textCursor().block());
    if (link.isEmpty() || !browser_->textCursor().hasSelection()) return;
    shownTopic_ = QUrl(link).fileName().section('.', 0, 0).toInt();
    browser_->setSource(browser_->source().resolved(QUrl(link)));
}

void HelpWindow::showWindow() {
    // Opened from a modal window (an error window's Help button, an about box's link) the help
    // becomes that window's own: the window manager keeps it above its owner, and the owner's
    // modality does not block it, so a click in the help never brings the owner back over it.
    // Both stay usable; the owner can still be answered while the help is open.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this) modal = nullptr;
    QWidget* owner = modal ? modal : (parentWidget() ? parentWidget()->window() : nullptr);
    winId();  // the native window, whose owner is set below
    QWindow* ownerWindow = nullptr;
    if (owner) {
        owner->winId();
        ownerWindow = owner->windowHandle();
    }
    if (windowHandle()->transientParent() != ownerWindow) {
        // Which windows a modal one blocks is settled when a window is shown.
        hide();
        windowHandle()->setTransientParent(ownerWindow);
    }
    if (modal && modal != watchedOwner_) {
        if (watchedOwner_) watchedOwner_->removeEventFilter(this);
        watchedOwner_ = modal;
        modal->installEventFilter(this);
    }
    show();
    raise();
    activateWindow();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The modal owner closed: the help stays open and belongs to the program's window again.
    if (watched == watchedOwner_ && event->type() == QEvent::Hide) {
        watchedOwner_->removeEventFilter(this);
        watchedOwner_ = nullptr;
        QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        if (windowHandle() && main && main->windowHandle()) windowHandle()->setTransientParent(main->windowHandle());
        else if (windowHandle()) windowHandle()->setTransientParent(nullptr);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace mindloom
