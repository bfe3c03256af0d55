/*
 * Edits the two 32-character lines of the embedded message in the working record. ShowLines fills
 * both boxes from the document and clears each line's edited_ flag. Typing into a box sets its
 * flag through textEdited. When a box loses focus, its line is stored if flagged;
 * CommitOpenEditor, which also runs on close, stores every flagged line. StoreLine converts the
 * box text to the language's code page, writes it into the fixed field and clears the flag. Keys
 * pass through a filter: Enter moves to the next control, and refused keys are swallowed.
 */
#include "gui/editors/functions/FrmEmbMsg.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "core/model/Document.h"
#include "core/platform/TextEncoding.h"
#include "core/view/MessageTexts.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/ListItems.h"
#include "gui/common/TextEscapeGuard.h"
#include "gui/common/TextKeys.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr int kLineLength = 32;
constexpr int kBoxWidthTwips = 4800;
constexpr int kBoxMargin = 12;

core::EmbeddedMessage& MessageOf(core::Document& document) {
    return document.WorkingRecord.embeddedMessage;
}

core::FixedText<kLineLength>& LineField(core::Document& document, int line) {
    return line == 0 ? MessageOf(document).line1 : MessageOf(document).line2;
}

}  // namespace

FrmEmbMsg::FrmEmbMsg(core::Document& document, const CaptionTables& captions, QWidget* parent)
    : QWidget(parent), document_(document), captions_(captions) {
    setObjectName("FrmEmbMsg");
    CreateControls();
    TextEscapeGuard::GuardTexts(*this);
    for (QLineEdit* box : boxes_) load_.GuardTextBoxes({box});
    ApplyCaptions();
    ShowLines();
    // Closing by the close box leaves no box, so what was typed is stored here.
    load_.OnClose([this] { CommitOpenEditor(); });
    load_.RegisterDocumentView(document_.views, *this);
    load_.Loaded();
}

FrmEmbMsg::~FrmEmbMsg() = default;

void FrmEmbMsg::CreateControls() {
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    boxes_ = {Text1, Text2};
    for (int line = 0; line < kLines; ++line) {
        QLineEdit* box = boxes_[static_cast<std::size_t>(line)];
        box->setMaxLength(kLineLength);
        // Room for 32 of the widest characters, so a full line never scrolls.
        int widest = box->fontMetrics().horizontalAdvance(QString(kLineLength, u'W'));
        // The minimum width is the larger of 4800 twips and the measured width of 32 'W's plus a
        // margin.
        box->setMinimumWidth(std::max(TwipsToPixelsX(*this, kBoxWidthTwips), widest + kBoxMargin));
        // Typed characters pass the key filter; an input method or a drop would bypass it.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->setAcceptDrops(false);
        box->installEventFilter(this);
        // textEdited fires only for user edits and never for setText, so the text ShowLines puts
        // in a box does not mark the line as edited.
        connect(box, &QLineEdit::textEdited, this,
                [this, line] { edited_[static_cast<std::size_t>(line)] = true; });
    }
    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        RunGuarded(document_, "FrmEmbMsg_CommandClose_ClickError", [this] { CloseWindow(); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addWidget(Text2);
    AddButtonRow(*layout, {CommandClose});
}

void FrmEmbMsg::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    setWindowTitle(Q(captions_.window("FrmEmbMsg").title.in(language)));
    ApplyCloseHelpCaptions(*this, captions_.common, language);
}

void FrmEmbMsg::ShowLines() {
    std::array<std::string, kLines> lines =
        core::EmbeddedMessageLines(document_, document_.language());
    for (int line = 0; line < kLines; ++line) {
        boxes_[static_cast<std::size_t>(line)]->setText(Q(lines[static_cast<std::size_t>(line)]));
        // Clearing the flags after filling the boxes means a redisplay leaves nothing pending to
        // store.
        edited_[static_cast<std::size_t>(line)] = false;
    }
}

void FrmEmbMsg::StoreLine(int line) {
    // The text is converted to the code page of the current language before its length is checked,
    // so the check counts bytes rather than characters.
    std::string text = core::FromUtf8(boxes_[static_cast<std::size_t>(line)]->text().toStdString(),
                                      core::CodePageOf(document_.language()));
    core::FixedText<kLineLength>& field = LineField(document_, line);
    // For example, a 32-byte text takes assign, while "HELLO" (5 bytes) takes assignValueThenNul.
    if (text.size() >= kLineLength) {
        field.assign(text);
    } else {
        field.assignValueThenNul(text);
    }
    // Clearing the flag stops a later focus change or commit from storing the same text again.
    edited_[static_cast<std::size_t>(line)] = false;
}

// Any object other than the two boxes gives -1, which eventFilter uses to pass other widgets'
// events straight on.
int FrmEmbMsg::LineOf(const QObject* box) const {
    for (int line = 0; line < kLines; ++line) {
        if (boxes_[static_cast<std::size_t>(line)] == box) return line;
    }
    return -1;
}

void FrmEmbMsg::CommitOpenEditor() {
    // Both lines are checked, and only the flagged ones are written, under the EditEmbeddedMessage
    // step.
    RunGuarded(document_, "FrmEmbMsg_ValidateError", core::steps::EditEmbeddedMessage(), [this] {
        for (int line = 0; line < kLines; ++line) {
            if (edited_[static_cast<std::size_t>(line)]) StoreLine(line);
        }
    });
}

// Enter moves focus on and is consumed, which also stores the line through the FocusOut path. Any
// other key is consumed only if IsRefusedTextKey refuses it.
bool FrmEmbMsg::HandleKeyPress(const QKeyEvent& key) {
    if (IsEnterKey(key)) {
        focusNextChild();
        return true;
    }
    return IsRefusedTextKey(key);
}

bool FrmEmbMsg::eventFilter(QObject* watched, QEvent* event) {
    int line = LineOf(watched);
    if (line < 0) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        bool handled = false;
        RunGuarded(document_, "FrmEmbMsg_Text_KeyPressError",
                   [&] { handled = HandleKeyPress(*static_cast<QKeyEvent*>(event)); });
        // A key that was not handled goes on to the base filter, so the box receives it as usual.
        if (handled) return true;
    } else if (event->type() == QEvent::FocusOut) {
        // A line left unchanged keeps its bytes, so merely visiting it changes nothing.
        RunGuarded(document_, "FrmEmbMsg_Text_LostFocusError", core::steps::EditEmbeddedMessage(),
                   [this, line] {
                       if (edited_[static_cast<std::size_t>(line)]) StoreLine(line);
                   });
    }
    return QWidget::eventFilter(watched, event);
}

void FrmEmbMsg::CloseWindow() { CloseEditorWindow(*this); }

}  // namespace tvr7::gui
