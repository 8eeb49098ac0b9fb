/*
 * Shows one recorded glyph enlarged, with its facts, buttons that copy its forms and a box that
 * reads typed hexadecimal bytes. InspectGlyph checks the index, makes the window if there is none
 * and calls Show, which gathers the facts and fills the labels and the strings behind the copy
 * buttons from them. Typed bytes go through ParseTypedBytes and ReadingsOf and change the readings
 * label alone, so the buttons still copy the glyph shown last. The entity table is built at the
 * first request and then kept, so SetProgramEntityTable has to be called before that.
 */
#include "platform/inspect/internal/inspector_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/codepage/utf8.h"
#include "platform/forms/internal/conversions.h"
#include "platform/gdi/internal/platform_view.h"
#include "platform/inspect/internal/glyph_facts.h"

namespace forms::internal {

namespace {

using gdi::internal::DrawnGlyph;
using gdi::internal::TextWay;

constexpr int kEnlargement = 8;
constexpr int kMargin = 8;
// Typed bytes beyond this many are not read: the readings stay a few lines.
constexpr size_t kMostTypedBytes = 32;

QString Tr(const char* words) { return QCoreApplication::translate("GlyphInspector", words); }

// "82 A0": whitespace-separated hexadecimal bytes; none for anything else.
std::optional<std::string> ParseTypedBytes(const QString& typed) {
  // Text without any token gives an empty string, not none; the first bad token refuses the whole
  // text.
  std::string bytes;
  for (const QString& token :
       typed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    bool ok = false;
    const uint value = token.toUInt(&ok, 16);
    // 82 A0 gives two bytes, but 82A0 is one token of four characters and is refused. The count is
    // tested before the append, so a 32nd byte is taken and a 33rd refuses the text.
    if (!ok || token.size() > 2 || value > 0xFF || bytes.size() >= kMostTypedBytes)
      return std::nullopt;
    bytes.push_back(char(value));
  }
  return bytes;
}

QString HexOfBytes(const std::string& bytes) {
  QStringList parts;
  // The step through uint8_t stops sign extension where char is signed: byte E9 would otherwise
  // print as FFFFFFE9.
  for (char byte : bytes)
    parts.push_back(
        QStringLiteral("%1").arg(uint(uint8_t(byte)), 2, 16, QLatin1Char('0')).toUpper());
  return parts.join(QLatin1Char(' '));
}

QString ReadingLines(const std::vector<CodePageReading>& readings) {
  QStringList lines;
  for (const CodePageReading& reading : readings)
    lines.push_back(QStringLiteral("%1: %2").arg(reading.codePage).arg(ToQString(reading.words)));
  return lines.join(QLatin1Char('\n'));
}

// One top-level window, refilled by Show for each glyph; the constructor only builds the layout
// and the connections.
class Inspector : public QWidget {
 public:
  Inspector() {
    setObjectName(QStringLiteral("inspectGlyph"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "Inspect glyph")));
    // Left open, this window does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    picture_ = Named<QLabel>(QStringLiteral("glyphPicture"));
    picture_->setMinimumSize(96, 96);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "Enlarged glyph")));
    facts_ = Named<QLabel>(QStringLiteral("glyphFacts"));
    facts_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    facts_->setTextFormat(Qt::PlainText);
    top->addWidget(picture_);
    top->addWidget(facts_, 1);
    layout->addLayout(top);

    auto* bytesRow = new QHBoxLayout;
    auto* bytesLabel = new QLabel(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "&Bytes:")), this);
    bytes_ = Named<QLineEdit>(QStringLiteral("bytes"));
    bytesLabel->setBuddy(bytes_);
    bytesRow->addWidget(bytesLabel);
    bytesRow->addWidget(bytes_, 1);
    layout->addLayout(bytesRow);
    readings_ = Named<QLabel>(QStringLiteral("readings"));
    readings_->setTextFormat(Qt::PlainText);
    readings_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(readings_);
    QObject::connect(bytes_, &QLineEdit::returnPressed, this, [this] { ReadTypedBytes(); });

    auto* copies = new QGridLayout;
    // The field is a pointer to a member, so each click reads copies_ as Show last filled it. The
    // click handler captures it by value because this helper's locals are gone by then.
    const auto copyButton = [&](const char* name, const char* words, int row, int column,
                                std::string Copies::*field) {
      auto* button = Named<QPushButton>(QString::fromLatin1(name));
      button->setText(Tr(words));
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, this, [this, field] {
        QApplication::clipboard()->setText(ToQString(copies_.*field));
      });
      copies->addWidget(button, row, column);
      return button;
    };
    copyCharacter_ =
        copyButton("copyCharacter", QT_TRANSLATE_NOOP("GlyphInspector", "Copy &character"), 0, 0,
                   &Copies::text);
    // Wired by hand because the clipboard gets the bytes as hexadecimal text, E9 for instance, and
    // not the raw string as the other buttons copy it.
    copyBytes_ = Named<QPushButton>(QStringLiteral("copyBytes"));
    copyBytes_->setText(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "Copy b&ytes")));
    copyBytes_->setAutoDefault(false);
    QObject::connect(copyBytes_, &QPushButton::clicked, this,
                     [this] { QApplication::clipboard()->setText(HexOfBytes(copies_.bytes)); });
    copies->addWidget(copyBytes_, 0, 1);
    copyEntity_ =
        copyButton("copyEntityText", QT_TRANSLATE_NOOP("GlyphInspector", "Copy &entity text"), 1, 0,
                   &Copies::entityText);
    copyHtmlNamed_ =
        copyButton("copyHtmlName", QT_TRANSLATE_NOOP("GlyphInspector", "Copy HTML &name"), 1, 1,
                   &Copies::htmlNamed);
    copyHtmlNumeric_ =
        copyButton("copyHtmlNumber", QT_TRANSLATE_NOOP("GlyphInspector", "Copy HTML n&umber"), 1, 2,
                   &Copies::htmlNumeric);
    layout->addLayout(copies);

    auto* closeRow = new QHBoxLayout;
    auto* close = Named<QPushButton>(QStringLiteral("close"));
    close->setText(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "Close")));
    close->setAutoDefault(false);
    // Closing only hides the window, since WA_DeleteOnClose is not set; the next InspectGlyph
    // shows the same object again.
    QObject::connect(close, &QPushButton::clicked, this, &QWidget::close);
    closeRow->addStretch(1);
    closeRow->addWidget(close);
    layout->addLayout(closeRow);
  }

  // The caller guarantees that glyph is a valid index. The facts are stored first, and the lines,
  // strings and button states are taken from that copy, so they agree with each other.
  void Show(const SurfaceReading& reading, size_t glyph, const EntityNames* names) {
    copies_.facts = FactsOf(reading, glyph, names);
    const GlyphFacts& shown = copies_.facts;
    // AppendUtf8 adds to the string, so the previous glyph's character has to go first. A glyph
    // that shows no character leaves it empty.
    copies_.text.clear();
    if (shown.character) codepage::AppendUtf8(copies_.text, *shown.character);
    copies_.bytes = shown.bytes;
    copies_.entityText = shown.entityText;
    copies_.htmlNamed = shown.htmlNamed;
    copies_.htmlNumeric = shown.htmlNumeric;
    picture_->setPixmap(QPixmap::fromImage(EnlargedGlyph(reading.glyphs[glyph])));
    facts_->setText(FactLines(shown));
    bytes_->setText(HexOfBytes(shown.bytes));
    readings_->setText(ReadingLines(shown.readings));
    // A form the glyph lacks disables its button, so a click cannot empty the clipboard.
    copyCharacter_->setEnabled(!copies_.text.empty());
    copyBytes_->setEnabled(!copies_.bytes.empty());
    copyEntity_->setEnabled(!copies_.entityText.empty());
    copyHtmlNamed_->setEnabled(!copies_.htmlNamed.empty());
    copyHtmlNumeric_->setEnabled(!copies_.htmlNumeric.empty());
    show();
    raise();
    activateWindow();
    bytes_->setFocus(Qt::OtherFocusReason);
    bytes_->selectAll();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QWidget::keyPressEvent(event);
  }

 private:
  // What the copy buttons copy; kept with the facts they came from.
  struct Copies {
    GlyphFacts facts;
    std::string text, bytes, entityText, htmlNamed, htmlNumeric;
  };

  template <class Widget>
  Widget* Named(const QString& name) {
    auto* widget = new Widget(this);
    widget->setObjectName(name);
    return widget;
  }

  // Lines whose fact is empty are left out, apart from the code, the face and the entity text,
  // which says so when there is none.
  static QString FactLines(const GlyphFacts& facts) {
    QStringList lines;
    lines.push_back(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "code: %1")).arg(ToQString(facts.code)));
    for (const std::string& line : facts.characterLines) lines.push_back(ToQString(line));
    lines.push_back(ToQString(facts.faceLine));
    if (!facts.styleLine.empty()) lines.push_back(ToQString(facts.styleLine));
    if (!facts.standInNote.empty()) lines.push_back(ToQString(facts.standInNote));
    if (!facts.wayLine.empty()) lines.push_back(ToQString(facts.wayLine));
    if (!facts.otherWayLine.empty()) lines.push_back(ToQString(facts.otherWayLine));
    if (!facts.utf8.empty()) {
      lines.push_back(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "UTF-8: %1, UTF-16: %2"))
                          .arg(ToQString(facts.utf8), ToQString(facts.utf16)));
    }
    lines.push_back(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "entity text: %1"))
                        .arg(facts.entityText.empty()
                                 ? Tr(QT_TRANSLATE_NOOP("GlyphInspector", "none in this program"))
                                 : ToQString(facts.entityText)));
    if (!facts.htmlNumeric.empty()) {
      const QString html =
          facts.htmlNamed.empty()
              ? ToQString(facts.htmlNumeric)
              : ToQString(facts.htmlNamed) + QStringLiteral("  ") + ToQString(facts.htmlNumeric);
      lines.push_back(Tr(QT_TRANSLATE_NOOP("GlyphInspector", "HTML: %1")).arg(html));
    }
    return lines.join(QLatin1Char('\n'));
  }

  // Runs on Enter in the Bytes box. copies_ and the facts stay as they are, and text that cannot
  // be read puts a hint in place of the readings.
  void ReadTypedBytes() {
    const std::optional<std::string> bytes = ParseTypedBytes(bytes_->text());
    if (!bytes) {
      readings_->setText(Tr(QT_TRANSLATE_NOOP(
          "GlyphInspector", "Type up to 32 bytes in hexadecimal, separated by spaces: 82 A0")));
      return;
    }
    readings_->setText(ReadingLines(ReadingsOf(*bytes)));
  }

  Copies copies_;
  QLabel* picture_ = nullptr;
  QLabel* facts_ = nullptr;
  QLineEdit* bytes_ = nullptr;
  QLabel* readings_ = nullptr;
  QPushButton* copyCharacter_ = nullptr;
  QPushButton* copyBytes_ = nullptr;
  QPushButton* copyEntity_ = nullptr;
  QPushButton* copyHtmlNamed_ = nullptr;
  QPushButton* copyHtmlNumeric_ = nullptr;
};

QPointer<Inspector>& TheInspector() {
  static QPointer<Inspector> inspector;
  return inspector;
}

EntityTableBuilder& Builder() {
  static EntityTableBuilder build = nullptr;
  return build;
}

}  // namespace

void SetProgramEntityTable(EntityTableBuilder build) { Builder() = build; }

const EntityNames* ProgramEntityNames() {
  // The lambda runs once, at the first call. Without a builder by then, null is kept for good, and
  // a builder set later has no effect.
  static const std::unique_ptr<const EntityNames> names = [] {
    if (Builder() == nullptr) return std::unique_ptr<const EntityNames>();
    auto built = std::make_unique<EntityNames>();
    Builder()(*built);
    return std::unique_ptr<const EntityNames>(std::move(built));
  }();
  return names.get();
}

// Works in two passes: the text is measured on a one-pixel image, then drawn on one sized to fit
// it with a margin on each side.
QImage EnlargedGlyph(const DrawnGlyph& glyph) {
  gdi::LOGFONTA record;
  // A negative height asks for the em size itself, without internal leading. An em of 13 gives
  // -104; one below 8 counts as 8 and gives -64.
  record.lfHeight = -gdi::LONG(std::max(8, glyph.em) * kEnlargement);
  record.lfWeight = glyph.weight;
  record.lfItalic = glyph.italic ? 1 : 0;
  record.lfUnderline = glyph.underline ? 1 : 0;
  record.lfStrikeOut = glyph.strikeOut ? 1 : 0;
  record.lfCharSet = glyph.charset;
  gdi::SetFaceName(record, glyph.faceAsked);
  std::string text;
  // A glyph chosen through the character set or a symbol face has to be drawn from its bytes
  // again, as a Unicode character could select another shape.
  const bool asBytes = glyph.way == TextWay::kCharset || glyph.symbolFace;
  if (asBytes) {
    text = glyph.bytes;
  } else if (!glyph.drewNothing) {
    codepage::AppendUtf8(text, glyph.printed);
  }
  QImage scratch(1, 1, QImage::Format_RGB32);
  gdi::SIZE extent{0, 0};
  const gdi::HFONT font = gdi::CreateFontIndirectA(&record);
  {
    const gdi::HDC measure = gdi::internal::CreateImageDC(&scratch);
    const gdi::HGDIOBJ previous = gdi::SelectObject(measure, font);
    if (asBytes) {
      gdi::GetTextExtentPoint32A(measure, text.data(), int(text.size()), &extent);
    } else {
      gdi::GetTextExtentPointU8(measure, text, &extent);
    }
    // The font has to be out of the context before it can be deleted, so the earlier object is
    // selected back.
    if (previous != nullptr) gdi::SelectObject(measure, previous);
    gdi::DeleteDC(measure);
  }
  // An extent of 104 gives 120 pixels. An extent of 0 still gives 16, and 2000 caps very long or
  // large text.
  const int width = std::clamp(int(extent.cx) + 2 * kMargin, 2 * kMargin, 2000);
  const int height = std::clamp(int(extent.cy) + 2 * kMargin, 2 * kMargin, 2000);
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const gdi::HDC dc = gdi::internal::CreateImageDC(&image);
  const gdi::HGDIOBJ previous = gdi::SelectObject(dc, font);
  gdi::SetBkMode(dc, gdi::TRANSPARENT);
  if (asBytes) {
    gdi::TextOutA(dc, kMargin, kMargin, text.data(), int(text.size()));
  } else {
    gdi::TextOutU8(dc, kMargin, kMargin, text);
  }
  if (previous != nullptr) gdi::SelectObject(dc, previous);
  gdi::DeleteDC(dc);
  if (font != nullptr) gdi::DeleteObject(font);
  return image;
}

// An index past the end is ignored. A surface's own table goes before the program's.
void InspectGlyph(const SurfaceReading& reading, size_t glyph, const EntityNames* names) {
  if (glyph >= reading.glyphs.size()) return;
  QPointer<Inspector>& inspector = TheInspector();
  if (inspector == nullptr) inspector = new Inspector;
  inspector->Show(reading, glyph, names != nullptr ? names : ProgramEntityNames());
}

QWidget* InspectorWindow() { return TheInspector(); }

}  // namespace forms::internal
