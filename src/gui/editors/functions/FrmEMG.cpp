/*
 * Shows the document's local message record in a modal dialog where nothing can be edited. The
 * dialog has fifteen labelled rows: eleven in the main grid, then four in a dealer frame that
 * stays hidden. AddRow appends each row to rows_, and ApplyCaptions, ShowByData and Rows all walk
 * that vector by position. The constructor's order matters: the band list must be filled before
 * ShowByData looks up the record's band text in it. Hidden rows still receive their text, and Rows
 * hands back every caption, text and visibility.
 */
#include "gui/editors/functions/FrmEMG.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "core/model/Band.h"
#include "core/model/Document.h"
#include "core/platform/TextEncoding.h"
#include "core/view/MessageTexts.h"
#include "gui/common/Captions.h"
#include "gui/common/CommonButtons.h"
#include "gui/common/EditorFrame.h"
#include "gui/common/FormRow.h"
#include "gui/common/ListItems.h"
#include "gui/common/ListWheelGuard.h"
#include "gui/common/TextEscapeGuard.h"
#include "gui/common/Twips.h"
#include "gui/common/UserEventGuard.h"

namespace tvr7::gui {

namespace {

constexpr int kLabelGapTwips = 50;
constexpr int kTextWidthTwips = 2400;
constexpr int kReasonHeightTwips = 900;

// Gives the text a line edit, list or memo shows. Any other widget, such as the bare widget of the
// Description row, gives an empty string.
QString ControlText(const QWidget* control) {
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
    return {};
}

}  // namespace

FrmEMG::FrmEMG(core::Document& document, const CaptionTables& captions, QWidget* parent)
    : QDialog(parent), document_(document), captions_(captions) {
    setObjectName("FrmEMG");
    setModal(true);
    CreateControls();
    ListWheelGuard::GuardLists(*this);
    TextEscapeGuard::GuardTexts(*this);
    FillBandList();
    ApplyCaptions();
    ShowByData();
}

// A row's place in rows_ is its place in the caption and message order, so rows must be added from
// top to bottom. The label and its control are always hidden or shown together.
QLabel* FrmEMG::AddRow(QGridLayout& layout, const char* caption, QWidget& control, bool visible) {
    QLabel* label = AddFormRow(layout, control);
    control.setEnabled(false);
    label->setVisible(visible);
    control.setVisible(visible);
    rows_.push_back({caption, label, &control});
    return label;
}

void FrmEMG::CreateControls() {
    auto box = [this](const char* name) {
        auto* text = new QLineEdit(this);
        text->setObjectName(name);
        text->setMinimumWidth(TwipsToPixelsX(*this, kTextWidthTwips));
        return text;
    };
    modelList_ = new QComboBox(this);
    modelList_->setObjectName("modelCode");
    bandList_ = new QComboBox(this);
    bandList_->setObjectName("band");
    maintained_ = new QPlainTextEdit(this);
    maintained_->setObjectName("maintenanceReason");
    maintained_->setFixedHeight(TwipsToPixelsY(*this, kReasonHeightTwips));
    auto* description = new QWidget(this);  // the Description row is a label alone

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    // Rows passed false, such as Area Code and User Code, stay hidden but still enter rows_, so
    // ShowByData fills them and Rows reports them.
    AddRow(*fields, "Area Code", *box("areaCode"), false);
    AddRow(*fields, "Manufacture Code", *box("batchNumber"), true);
    AddRow(*fields, "User Code", *box("userCode"), false);
    AddRow(*fields, "Radio Type", *modelList_, true);
    AddRow(*fields, "Frequency", *bandList_, true);
    AddRow(*fields, "Serial Number", *box("serialNumber"), true);
    AddRow(*fields, "Producted Date", *box("productionDate"), true);
    QLineEdit* version = box("firmwareVersion");
    AddRow(*fields, "Version", *version, true);
    AddRow(*fields, "Maintained Date", *box("maintenanceDate"), false);
    AddRow(*fields, "Maintained", *maintained_, false);
    AddRow(*fields, "Description", *description, false);

    // The version box reads as part of the window, not as a field to fill.
    QPalette palette = version->palette();
    // Painting the box with the window brush makes its background match the dialog around it.
    palette.setBrush(QPalette::Base, this->palette().window());
    version->setPalette(palette);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    auto* dealer = new QGridLayout(Frame2);
    dealer->setHorizontalSpacing(TwipsToPixelsX(*this, kLabelGapTwips));
    AddRow(*dealer, "Dealer Code", *box("dealerCode"), false);
    AddRow(*dealer, "Stock Date", *box("stockDate"), false);
    AddRow(*dealer, "Sell Date", *box("sellDate"), false);
    AddRow(*dealer, "Seller", *box("seller"), false);
    // The frame is hidden as a whole, on top of its four rows being hidden. Those rows still
    // follow the eleven above in rows_.
    Frame2->setVisible(false);

    CommandClose = new QPushButton(this);
    CommandClose->setObjectName("CommandClose");
    connect(CommandClose, &QPushButton::clicked, this, [this] {
        RunGuarded(document_, "FrmEMG_CommandClose_ClickError", [this] { close(); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Frame2);
    AddButtonRow(*layout, {CommandClose});
    // A fixed-size constraint sizes the dialog to its layout. Hidden rows take no room in it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmEMG::FillBandList() {
    std::vector<std::string> bands;
    // Band labels are added in index order, so a list entry's index equals its band index.
    for (int index = 0; index < core::kBandCount; ++index) bands.push_back(core::BandLabel(index));
    SetItemsInPlace(*bandList_, bands);
}

void FrmEMG::ApplyCaptions() {
    core::UiLanguage language = document_.language();
    const WindowCaptions& texts = captions_.window("FrmEMG");
    setWindowTitle(Q(texts.title.in(language)));
    for (const RowControls& row : rows_) {
        // row.caption is the English caption, used as the key into the caption table.
        row.label->setText(Q(texts.control(row.caption).in(language)));
    }
    Frame2->setTitle(Q(texts.control("Frame2").in(language)));
    ApplyCloseHelpCaptions(*this, captions_.common, language);
}

void FrmEMG::ShowByData() {
    core::UiLanguage language = document_.language();
    std::vector<core::LocalMessageRow> shown =
        core::LocalMessageRows(document_, captions_.window("FrmEMG"), language);
    // The rows are the window's own, in the same order.
    for (std::size_t i = 0; i < rows_.size() && i < shown.size(); ++i) {
        QWidget* control = rows_[i].control;
        QString text = Q(shown[i].text);
        if (auto* box = qobject_cast<QLineEdit*>(control)) box->setText(text);
        // The two lists and the Description widget match neither cast, so they are skipped here;
        // the lists are set below.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) memo->setPlainText(text);
    }
    // Finds a message row by its caption and returns its text. If no row has that caption, it
    // returns an empty string.
    auto textOf = [&shown](std::string_view caption) {
        auto row = std::find_if(shown.begin(), shown.end(),
                                [caption](const auto& r) { return caption == r.caption; });
        return row == shown.end() ? QString() : Q(row->text);
    };
    modelList_->clear();
    // The model list holds just the record's one text, so the record's value is what it shows,
    // whatever that value is.
    modelList_->addItem(textOf("Radio Type"));
    modelList_->setCurrentIndex(0);
    // findText gives -1 when the record's band text is not one of the labels. std::max turns that
    // into 0, so the first band is shown instead.
    bandList_->setCurrentIndex(std::max(bandList_->findText(textOf("Frequency")), 0));
}

std::vector<FrmEMG::Row> FrmEMG::Rows() const {
    std::vector<Row> rows;
    for (const RowControls& row : rows_) {
        // Visibility is judged relative to the dialog, so the answer does not depend on the dialog
        // being shown. The four dealer rows report hidden because their frame is hidden.
        rows.push_back({row.label->text(), ControlText(row.control), row.label->isVisibleTo(this)});
    }
    return rows;
}

QString FrmEMG::FrameCaption() const { return Frame2->title(); }

}  // namespace tvr7::gui
