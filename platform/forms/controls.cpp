/*
 * Backs the public control objects with Qt widgets, keeping name, geometry in twips, caption, font
 * and colour in a shared Impl. The control factory fills the Impl, attaches the widget, then
 * pushes caption, font and place to it; later property changes take the same paths. Text,
 * selection and checked state live in the widget alone, so they are read back from it each time.
 * Without a widget, the calls here change no display and those reads give empty, false or -1.
 */
#include "platform/forms/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

#include "platform/fonts/internal/installed_families.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/control_impl.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/font_cell.h"
#include "platform/forms/internal/surface_observer.h"
#include "platform/forms/internal/text_box_widget.h"
#include "platform/forms/internal/widgets.h"
#include "platform/forms/runtime.h"
#include "platform/gdi/internal/platform_view.h"

namespace forms {

gdi::COLORREF ResolveColor(gdi::COLORREF color) {
  // For 0x80000016 the low byte gives index 22. The default marker 0xFFFFFFFF has the top bit too
  // and would be taken as index 255, so it must be replaced first, as the factory does.
  if (color & 0x80000000u) return gdi::GetSysColor(int(color & 0xFFu)) & 0x00FFFFFFu;
  return color & 0x00FFFFFFu;
}

void Control::Impl::Place() {
  if (widget == nullptr) return;
  using internal::PixelsFromTwips;
  int shownHeight = PixelsFromTwips(height);
  // A list box is fitted to whole entries. The stored height is left as it was, so each new font
  // is fitted against the designed height and not an already rounded one.
  if (const auto* list = dynamic_cast<internal::ListBoxWidget*>(widget.data())) {
    shownHeight = list->WholeEntriesHeight(shownHeight);
  }
  widget->setGeometry(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width),
                      shownHeight);
}

// Pushes the stored caption to the widget; list and picture boxes match no branch and just keep
// the string. For a text box this replaces its contents, while later edits do not flow back into
// the caption.
void Control::Impl::ShowCaption() {
  const QString text = internal::ToQString(caption);
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
    frame->setTitle(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* box = dynamic_cast<internal::TextBoxWidget*>(widget.data())) {
    box->ShowText(text);
  }
}

void Control::Impl::ShowFont() {
  if (widget == nullptr) return;
  // Set before the list box branch, whose fallback measures the widget's own font.
  widget->setFont(internal::ToQFont(font));
  if (auto* list = dynamic_cast<internal::ListBoxWidget*>(widget.data())) {
    internal::TextCell cell = internal::TextCellOf(font);
    if (cell.height <= 0) {  // the drawing layer could not realize it: Qt's measure stands in
      const QFontMetrics metrics(widget->font());
      cell = {metrics.height(), metrics.ascent()};
    }
    list->SetEntryCell(cell.height, cell.ascent);
    Place();  // the new entry height rounds the box anew
  }
}

Control::Control(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Control::~Control() = default;

const std::string& Control::Name() const { return impl_->name; }
int16_t Control::Index() const { return impl_->index; }

std::string Control::ObjectName() const {
  if (impl_->index == kNoIndex) return impl_->name;
  return impl_->name + "(" + std::to_string(impl_->index) + ")";
}

ControlKind Control::Kind() const { return impl_->kind; }

namespace {

// Positions of controls on the window follow the window's scale; inside frames they stay twips.
bool InPixels(const Control::Impl& impl) {
  // A control without a form is treated as being in twips.
  return !impl.inFrame && impl.form != nullptr && impl.form->GetScaleMode() == ScaleMode::kPixels;
}

int32_t InScale(const Control::Impl& impl, int32_t twips) {
  return InPixels(impl) ? CLng(double(twips) / kTwipsPerPixel) : twips;
}

}  // namespace

int32_t Control::Left() const { return InScale(*impl_, impl_->left); }

void Control::SetLeft(int32_t left) {
  // Widened to 64 bits before multiplying, since a large pixel value would overflow 32 bits; the
  // result is then clamped to the range of the stored field.
  const int64_t twips = InPixels(*impl_) ? int64_t(left) * kTwipsPerPixel : left;
  impl_->left = int32_t(std::clamp<int64_t>(twips, INT32_MIN, INT32_MAX));
  impl_->Place();
}

int32_t Control::Top() const { return InScale(*impl_, impl_->top); }
int32_t Control::Width() const { return InScale(*impl_, impl_->width); }
// A list box is as high as the whole entries it shows.
int32_t Control::Height() const {
  const auto* list = dynamic_cast<const internal::ListBoxWidget*>(impl_->widget.data());
  // When no rounding took place, the stored twips are returned exactly, without the loss of a trip
  // through pixels.
  if (list == nullptr || list->height() == internal::PixelsFromTwips(impl_->height)) {
    return InScale(*impl_, impl_->height);
  }
  return InScale(*impl_, list->height() * kTwipsPerPixel);
}

const std::string& Control::Caption() const { return impl_->caption; }

void Control::SetCaption(std::string caption) {
  impl_->caption = std::move(caption);
  impl_->ShowCaption();
}

StdFont& Control::ControlFont() {
  // A picture box writes with its surface's font; that is its one font.
  if (auto* surface = dynamic_cast<Surface*>(this)) return surface->Font();
  // The factory puts a change listener on this font that calls ShowFont, so edits made through the
  // returned reference reach the widget.
  return impl_->font;
}

gdi::COLORREF Control::BackColor() const {
  if (const auto* surface = dynamic_cast<const Surface*>(this)) return surface->BackColor();
  return impl_->backColor;
}

void Control::SetFocus() {
  if (impl_->widget != nullptr) impl_->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const { return impl_->widget != nullptr && impl_->widget->hasFocus(); }

// ---- option buttons ----

bool OptionButton::Value() const {
  const auto* button = qobject_cast<QAbstractButton*>(impl_->widget);
  return button != nullptr && button->isChecked();
}

void OptionButton::SetValue(bool selected) {
  auto* button = qobject_cast<QAbstractButton*>(impl_->widget);
  if (button == nullptr) return;
  QButtonGroup* group = button->group();
  // An exclusive group will not let its selected button go; the runtime lets a program clear
  // every button of a container.
  if (!selected && group != nullptr) group->setExclusive(false);
  // Qt emits clicked for user action and not for setChecked, so a value set by the program
  // delivers no Click through the factory's connection.
  button->setChecked(selected);
  // Restored at once, or the next selection would leave the other buttons checked.
  if (!selected && group != nullptr) group->setExclusive(true);
}

// ---- text boxes ----

// The box holds line breaks as "\n"; the program sees them as the runtime writes them, CR LF.
std::string TextBox::Text() const {
  const auto* box = qobject_cast<QPlainTextEdit*>(impl_->widget);
  if (box == nullptr) return {};
  QString text = box->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text.toStdString();
}

void TextBox::SetText(std::string_view text) {
  auto* box = dynamic_cast<internal::TextBoxWidget*>(impl_->widget.data());
  if (box == nullptr) return;
  QString shown = internal::ToQString(text);
  // Pairs go first: replacing single CRs first would turn "a\r\nb" into "a\n\nb", two breaks in
  // place of one.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box->ShowText(shown);
}

// ---- list boxes ----

namespace {

QListWidget* ListOf(const Control::Impl& impl) { return qobject_cast<QListWidget*>(impl.widget); }

}  // namespace

void ListBox::AddItem(std::string_view item) {
  if (QListWidget* list = ListOf(*impl_)) list->addItem(internal::ToQString(item));
}

std::string ListBox::Text() const { return List(ListIndex()); }

std::string ListBox::List(int index) const {
  const QListWidget* list = ListOf(*impl_);
  // Text passes -1 here when nothing is selected and so gets an empty string.
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return list->item(index)->text().toStdString();
}

int ListBox::ListCount() const {
  const QListWidget* list = ListOf(*impl_);
  return list != nullptr ? list->count() : 0;
}

int ListBox::ListIndex() const {
  const QListWidget* list = ListOf(*impl_);
  if (list == nullptr) return -1;
  // Asks for the selection, not Qt's current row, which can remain set when nothing is selected.
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

void ListBox::SetListIndex(int index) {
  QListWidget* list = ListOf(*impl_);
  if (list == nullptr) return;
  if (index == -1) {
    // The factory's selection handler puts the old row back when a selection vanishes, unless the
    // list reports that the program is clearing it. A plain clear would therefore be undone.
    if (auto* widget = dynamic_cast<internal::ListBoxWidget*>(list)) {
      widget->ClearSelectionByProgram();
    }
    return;
  }
  if (index < 0 || index >= list->count()) return;  // no such entry: nothing changes
  // The selection signal runs the factory's handler before this returns, so the form's Click code
  // may run inside the call. Choosing the row already selected raises no Click.
  list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

// ---- picture boxes ----

PictureBox::PictureBox(std::unique_ptr<Control::Impl> impl, int widthPixels, int heightPixels)
    : Control(std::move(impl)), Surface(widthPixels, heightPixels) {}

void PictureBox::Changed() {
  // MakePicture sets colours and font before attaching the widget, hence the null test. The update
  // queues a paint, so the announcement below goes out before the widget has repainted.
  if (Control::impl_->widget != nullptr) Control::impl_->widget->update();
  internal::AnnounceRepaint(*this);
}

}  // namespace forms
