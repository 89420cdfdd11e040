/*
 * Shows Windows-style message boxes with Qt. MessageBoxA turns null texts into empty ones and
 * hands the call to the hook when one is set. Otherwise it logs the message to stderr and, only
 * when a QApplication exists, shows a modal box owned by `owner`. The text is measured
 * word-wrapped within two thirds of the owner's screen: text that fits goes in a QMessageBox, and
 * larger text goes in ScrollingBox's scrolling view. The Qt answer is mapped back to IDOK,
 * IDCANCEL, IDYES or IDNO.
 */
#include "platform/msgbox.h"

#include "dialog_window.h"
#include "modal.h"
#include "native.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// When set, the hook answers every MessageBoxA call itself, so nothing is printed or shown; an
// empty function brings the box back.
MessageBoxHook g_hook;

// Message texts are bytes: UTF-8 where they are, else Latin-1 (a name that is no UTF-8).
QString TextOf(const char* bytes)
{
    const QString utf8 = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode with replacement characters, so the whole text is read
    // as Latin-1 instead, where each byte is one character.
    return utf8.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(bytes) : utf8;
}

// The most of the screen a box's text takes.
QSize Room(HWND owner)
{
    // Uses the owner's screen when the owner is a live window with a Qt window, else the primary
    // screen; with no screen at all, 800x600 is assumed, giving a room of 533x400.
    QScreen* screen = IsLiveWindow(owner) && owner->window ? owner->window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return (screen ? screen->availableGeometry().size() : QSize(800, 600)) * 2 / 3;
}

// A text too large for a box on the screen (a long list, a name wider than
// the screen) in a box that fits: the text scrolls and its long lines break
// anywhere. Return gives the first answer, Esc and the close box the last.
int ScrollingBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                 QMessageBox::StandardButtons buttons, HWND owner, const QSize& room, const QRect& need)
{
    QDialog box;
    box.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&box);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    // Indexed by the QMessageBox::Icon value, from NoIcon 0 to Question 4, so the entry at 0 is
    // never drawn.
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_CustomBase, QStyle::SP_MessageBoxInformation,
                                               QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxCritical,
                                               QStyle::SP_MessageBoxQuestion};
    if (icon > QMessageBox::NoIcon && icon <= QMessageBox::Question) {
        auto* picture = new QLabel;
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        picture->setPixmap(box.style()->standardIcon(pictures[icon], nullptr, &box).pixmap(side, side));
        row->addWidget(picture, 0, Qt::AlignTop);
    }
    auto* view = new QPlainTextEdit(text);
    view->setReadOnly(true);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The frame width and document margin are counted on both sides and added to the measured
    // text, so the view shows as much text as was measured.
    const int margin = 2 * (view->frameWidth() + static_cast<int>(view->document()->documentMargin()));
    // The measured text is capped at the room, and a scroll bar's width is reserved so that a
    // vertical bar does not cover text.
    view->setFixedSize(std::min(need.width(), room.width()) + margin + view->verticalScrollBar()->sizeHint().width(),
                       std::min(need.height(), room.height()) + margin);
    row->addWidget(view, 1);
    auto* answers = new QDialogButtonBox(QDialogButtonBox::StandardButtons(buttons.toInt()));
    layout->addWidget(answers);
    const QList<QAbstractButton*> all = answers->buttons();
    if (auto* first = all.isEmpty() ? nullptr : qobject_cast<QPushButton*>(all.front())) {
        first->setDefault(true);
        first->setFocus();
    }
    // The dialog ends with the clicked StandardButton value, which is never 0, so
    // QDialog::Rejected (0) can only mean Esc or the close box.
    QObject::connect(answers, &QDialogButtonBox::clicked,
                     [&box, answers](QAbstractButton* b) { box.done(answers->standardButton(b)); });
    const int result = RunModalDialog(box, owner);
    if (result != QDialog::Rejected)
        return result;
    // On Esc or close, the answer is Cancel if it was offered, else No, else Ok; for example,
    // Yes|No gives No.
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    return buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { g_hook = std::move(hook); }

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type)
{
    // Null text or caption becomes empty, so the hook, the log and Qt all get valid strings.
    text = text ? text : "";
    caption = caption ? caption : "";
    if (g_hook)
        return g_hook(text, caption, type);
    std::fprintf(stderr, "%s: %s\n", caption, text);
    // Without a QApplication no widget can be made, so the logged line stands and the answer is
    // OK.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return IDOK;

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The icon bits and the button bits are separate fields of `type`; any other icon shows none,
    // and any other button set shows OK alone.
    switch (type & 0xF0) {
    case MB_ICONERROR: icon = QMessageBox::Critical; break;
    case MB_ICONWARNING: icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
    default: break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (type & 0x0F) {
    case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
    default: break;
    }
    const QString shown = TextOf(text);
    const QSize room = Room(owner);
    // The text's extent when its lines break at words only as wide as the room.
    const QRect need =
        QFontMetrics(QApplication::font()).boundingRect(QRect(0, 0, room.width(), 0), Qt::TextWordWrap, shown);
    int result = 0;
    // Text wider or taller than the room, such as a word longer than the room's width that word
    // wrap cannot break, goes to the scrolling box.
    if (need.width() > room.width() || need.height() > room.height()) {
        result = ScrollingBox(icon, TextOf(caption), shown, buttons, owner, room, need);
    } else {
        QMessageBox box(icon, TextOf(caption), shown, buttons);
        result = RunModalDialog(box, owner);
    }
    // Ok and any other result map to IDOK.
    switch (result) {
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return IDOK;
    }
}
