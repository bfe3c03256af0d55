/*
 * Edits the function assigned to each programmable key in the working record. Each key has a
 * visible list of offered function names. A hidden list, Combo2, holds all function names, and a
 * function's code is its index there, found by matching text. Picking an entry stores it at once
 * through KeyChosen. Leaving a list, or CommitOpenEditor, stores only when the shown entry differs
 * from the one the stored code maps to. While showing_ is set, the window is changing the lists
 * itself, so index changes are not stored.
 */
#include "gui/editors/functions/FrmKeyAssignm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/model/AlertKeys.h"
#include "core/model/Document.h"
#include "core/view/KeyTexts.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/FormRow.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr const char* kWindowName = "FrmKeyAssignm";
constexpr int kLabelGapTwips = 100;
constexpr int kListWidthTwips = 3600;

}  // namespace

FrmKeyAssignm::FrmKeyAssignm(core::Document& document, const CaptionTables& captions,
                             QWidget* parent)
    : QWidget(parent), document_(document), captions_(captions) {
    setObjectName(kWindowName);
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    ApplyCaptions();
    RunGuarded(document_, "FrmKeyAssignm_Form_LoadError", [this] { SetShowData(); });
    load_.RegisterView<core::KeyView>(document_.views.keys, this);
    load_.RegisterDocumentView(document_.views, *this);
    load_.Loaded();
}

FrmKeyAssignm::~FrmKeyAssignm() = default;

void FrmKeyAssignm::CreateControls() {
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    for (int key = 0; key < kKeyCount; ++key) {
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Combo1_%1").arg(key));
        list->setMinimumWidth(TwipsToPixelsX(*this, kListWidthTwips));
        list->installEventFilter(this);
        // currentIndexChanged also fires when the code refills a list or sets its index. showing_
        // keeps those changes from being stored.
        connect(list, &QComboBox::currentIndexChanged, this, [this, key] { KeyChosen(key); });
        // Choosing the entry already shown is a choice as well.
        connect(list, &QComboBox::activated, this, [this, key] { KeyChosen(key); });
        Combo1[static_cast<size_t>(key)] = list;
        // The key index serves as the grid row, so row order follows kProgrammableKeyNames.
        labels_[static_cast<size_t>(key)] = AddFormRow(*fields, *list, key);
    }
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    // Combo2 is never shown; it only maps names to codes.
    Combo2->hide();

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseClicked(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    AddButtonRow(*layout, {CommandClose});
}

void FrmKeyAssignm::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window(kWindowName);
    setWindowTitle(Q(texts.title.in(language)));
    for (int key = 0; key < kKeyCount; ++key) {
        labels_[static_cast<size_t>(key)]->setText(
            Q(texts.control(core::kProgrammableKeyNames[static_cast<size_t>(key)]).in(language)));
    }
    // Combo2 is filled before the key lists, so it already holds the full names by the time any
    // entry is mapped to a code.
    const QSignalBlocker blockMaster(Combo2);
    SetItemsInPlace(*Combo2, core::KeyFunctionNames(texts, language));
    // Refilling a key list can change its current index; showing_ stops that change from writing a
    // code.
    showing_ = true;
    std::vector<std::string> offered = core::OfferedKeyFunctions(texts, language);
    for (QComboBox* list : Combo1) SetItemsInPlace(*list, offered);
    showing_ = false;
    CommandClose->setText(Q(captions_.common.close.in(language)));
}

std::int16_t& FrmKeyAssignm::CodeOf(int key) {
    // KeyField gives a pointer to member, so reads and writes go straight to the key's field in
    // the working record.
    return document_.WorkingRecord.keys.*core::KeyField(key);
}

int FrmKeyAssignm::EntryOfCode(int key, int code) const {
    auto texts = [](const QComboBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.count(); ++i) items.push_back(list.itemText(i).toStdString());
        return items;
    };
    return core::OfferedEntryOfCode(texts(*Combo2), texts(*Combo1[static_cast<size_t>(key)]), code);
}

int FrmKeyAssignm::CodeOfEntry(int key, int entry) const {
    // A list with nothing selected gives -1. A text missing from Combo2 gives -1 through findText
    // as well.
    if (entry < 0) return -1;
    return Combo2->findText(Combo1[static_cast<size_t>(key)]->itemText(entry));
}

void FrmKeyAssignm::SetShowData() {
    // Showing a code the list does not offer selects "None" on screen only.
    showing_ = true;
    for (int key = 0; key < kKeyCount; ++key) {
        Combo1[static_cast<size_t>(key)]->setCurrentIndex(EntryOfCode(key, CodeOf(key)));
    }
    showing_ = false;
}

void FrmKeyAssignm::Redisplay() { SetShowData(); }

void FrmKeyAssignm::ShowDocumentAgain() { SetShowData(); }

void FrmKeyAssignm::StoreKey(int key) {
    QComboBox& list = *Combo1[static_cast<size_t>(key)];
    int code = CodeOfEntry(key, list.currentIndex());
    // When no code matches, the record keeps its value.
    if (code < 0) return;
    // Choosing Alert while alerts are off stores None and moves the list to None's entry. showing_
    // is set so that move does not re-enter StoreKey.
    if (code == core::kKeyFunctionAlert && document_.workingFlags.alertEnabled == 0) {
        code = core::kKeyFunctionNone;
        showing_ = true;
        list.setCurrentIndex(EntryOfCode(key, code));
        showing_ = false;
    }
    CodeOf(key) = static_cast<std::int16_t>(code);
}

void FrmKeyAssignm::ValidateKey(int key) {
    // For example, a stored code that the list does not offer shows as None. Leaving the list
    // unchanged finds the entries equal, so the code is kept rather than overwritten with None.
    if (Combo1[static_cast<size_t>(key)]->currentIndex() == EntryOfCode(key, CodeOf(key))) return;
    StoreKey(key);
}

void FrmKeyAssignm::KeyChosen(int key) {
    if (showing_) return;
    RunGuarded(document_, "FrmKeyAssignm_Combo1_ClickError", core::steps::EditKeySetting(),
               [&] { StoreKey(key); });
}

void FrmKeyAssignm::CommitOpenEditor() {
    RunGuarded(document_, "FrmKeyAssignm_Combo1_ValidateError", core::steps::EditKeySetting(),
               [this] {
                   // Only the focused list is checked, because the others already stored their
                   // choice when picked or left.
                   QWidget* focus = QApplication::focusWidget();
                   for (int key = 0; key < kKeyCount; ++key) {
                       if (focus == Combo1[static_cast<size_t>(key)]) ValidateKey(key);
                   }
               });
}

bool FrmKeyAssignm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (int key = 0; key < kKeyCount; ++key) {
            if (watched != Combo1[static_cast<size_t>(key)]) continue;
            RunGuarded(document_, "FrmKeyAssignm_Combo1_LostFocusError",
                       core::steps::EditKeySetting(), [&] { ValidateKey(key); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmKeyAssignm::CloseClicked() {
    // The focused list is committed first, so its choice reaches the record before the window
    // closes.
    RunGuarded(document_, "FrmKeyAssignm_CommandClose_ClickError", [this] { CommitOpenEditor(); });
    CloseEditorWindow(*this);
}

}  // namespace tvr7::gui
