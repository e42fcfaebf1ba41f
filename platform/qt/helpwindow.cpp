// The help window: a text browser over the help set's resource pages.
#include "helpwindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace mindloom {

HelpWindow::HelpWindow(const QString& helpName, const QString& title, QWidget* parent)
    : QDialog(parent), helpName_(helpName), browser_(new QTextBrowser(this)) {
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

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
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
    showWindow();
}

void HelpWindow::openKeywordIndex(const QString& keyword) {
    shownTopic_ = kIndexTopic;
    browser_->setSource(indexUrl());
    if (!keyword.isEmpty()) browser_->find(keyword);
    showWindow();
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
