// Makes the controls of a form's table: the widget of each kind, its look, and the signals
// that become the control's events.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/forms/internal/control_factory.h"
#include "platform/forms/internal/control_impl.h"
#include "platform/forms/internal/conversions.h"
#include "platform/forms/internal/font_cell.h"
#include "platform/forms/internal/form_impl.h"
#include "platform/forms/internal/insides.h"
#include "platform/forms/internal/surface_observer.h"
#include "platform/forms/internal/text_box_widget.h"
#include "platform/forms/internal/widgets.h"

namespace forms::internal {

namespace {

// The kinds' constructors are for the runtime alone; these make them reachable from here.
template <class Kind>
struct Made final : Kind {
  explicit Made(std::unique_ptr<Control::Impl> impl) : Kind(std::move(impl)) {}
};

struct MadePicture final : PictureBox {
  MadePicture(std::unique_ptr<Control::Impl> impl, int width, int height)
      : PictureBox(std::move(impl), width, height) {}
};

// Fills the widget with `color`: its background role (buttons paint theirs in Button) and
// `role`, where the widget paints its own content area.
void FillWith(QWidget* widget, gdi::COLORREF color, QPalette::ColorRole role) {
  QPalette palette = widget->palette();
  palette.setColor(role, ToQColor(color));
  palette.setColor(widget->backgroundRole(), ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A button of the standard style shows the button face, one of the graphical style its own
// colour; both are drawn as the classic button.
QWidget* MakeButton(Form::Impl& form, const Control::Impl& impl, QWidget* parent) {
  auto* button = new CommandButtonWidget(parent);
  FillWith(button, impl.backColor, QPalette::Button);
  button->setAutoDefault(false);  // Enter is the button's own (see CommandButtonWidget)
  QObject::connect(button, &QPushButton::clicked, [&form, name = impl.name, index = impl.index] {
    form.DeliverClick(name, index);
  });
  return button;
}

// Every click is an event, also on the button already selected (as the real runtime raises
// it); so is a move of the choice by the arrow keys.
QWidget* MakeOption(Form::Impl& form, const Control::Impl& impl, QWidget* parent, bool value) {
  auto* option = new OptionButtonWidget(parent);
  FillWith(option, impl.backColor, QPalette::Window);
  option->setAutoExclusive(false);  // its container's button group keeps the buttons exclusive
  option->setChecked(value);
  QObject::connect(option, &QRadioButton::clicked, [&form, name = impl.name, index = impl.index] {
    form.DeliverClick(name, index);
  });
  return option;
}

QWidget* MakeFrame(const Control::Impl& impl, QWidget* parent) {
  auto* frame = new ClassicFrame(parent);
  FillWith(frame, impl.backColor, QPalette::Window);
  return frame;
}

QWidget* MakeTextBox(Form::Impl& form, const Control::Impl& impl, QWidget* parent) {
  auto* box = new TextBoxWidget(parent);
  FillWith(box, impl.backColor, QPalette::Base);
  box->setTabChangesFocus(true);  // Tab moves on, as in the runtime's text boxes
  // Lines wrap at the edge, so there is nothing to scroll sideways (a trailing space would
  // otherwise bring up a bar).
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  new KeyPressFilter(box, [&form, name = impl.name, index = impl.index](int16_t& keyAscii) {
    return form.DeliverKeyPress(name, index, keyAscii);
  });
  return box;
}

// A change of selection by mouse or keys is a click. The user cannot clear the selection (Qt
// would let a Ctrl+click do it); the program can.
void SelectionChanged(Form::Impl& form, ListBoxWidget& list, int& lastRow, const std::string& name,
                      int16_t index) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  const int row = selected.isEmpty() ? -1 : list.row(selected.front());
  if (row == lastRow) return;
  if (row == -1 && !list.ClearingByProgram() && lastRow < list.count()) {
    const QSignalBlocker quiet(list);
    list.setCurrentRow(lastRow, QItemSelectionModel::ClearAndSelect);
    return;
  }
  lastRow = row;
  form.DeliverClick(name, index);
}

QWidget* MakeListBox(Form::Impl& form, const Control::Impl& impl, QWidget* parent) {
  auto* list = new ListBoxWidget(parent);
  FillWith(list, impl.backColor, QPalette::Base);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setTextElideMode(Qt::ElideNone);                       // cut at the edge, with no ellipsis
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // long entries are cut, as there
  auto lastRow = std::make_shared<int>(-1);
  QObject::connect(list, &QListWidget::itemSelectionChanged,
                   [&form, list, lastRow, name = impl.name, index = impl.index] {
                     SelectionChanged(form, *list, *lastRow, name, index);
                   });
  return list;
}

std::unique_ptr<Control::Impl> ImplOf(Form& form, const ControlRow& design) {
  auto impl = std::make_unique<Control::Impl>();
  impl->name = std::string(design.name);
  impl->index = design.index;
  impl->kind = design.kind;
  impl->form = &form;
  impl->left = design.left;
  impl->top = design.top;
  impl->width = design.width;
  impl->height = design.height;
  impl->caption = std::string(design.caption);
  impl->backColor =
      design.backColor == kDefaultColor ? DefaultBackColor(design.kind) : design.backColor;
  ApplyFontDesign(impl->font, design.font);
  return impl;
}

std::unique_ptr<Control> MakePicture(std::unique_ptr<Control::Impl> impl, const ControlRow& design,
                                     QWidget* parent) {
  const int border = 2 * PictureArea::kBorder;
  const int width = std::max(0, PixelsFromTwips(design.width) - border);
  const int height = std::max(0, PixelsFromTwips(design.height) - border);
  const gdi::COLORREF back = impl->backColor;
  auto box = std::make_unique<MadePicture>(std::move(impl), width, height);
  box->SetBackColor(back);
  box->SetForeColor(SystemColor(gdi::COLOR_BTNTEXT));
  ApplyFontDesign(box->Font(), design.font);
  auto* area = new PictureArea(*box, parent);
  Insides::Of(*box).widget = area;
  // A picture box is a Tab stop, as on Windows, and a click gives it the focus too.
  area->setFocusPolicy(Qt::StrongFocus);
  AnnounceSurface(*area, *box, SurfaceWidget::kPictureBox);
  return box;
}

}  // namespace

gdi::COLORREF DefaultBackColor(ControlKind kind) {
  switch (kind) {
    case ControlKind::kTextBox:
    case ControlKind::kListBox:
      return SystemColor(gdi::COLOR_WINDOW);
    default:
      return SystemColor(gdi::COLOR_BTNFACE);
  }
}

std::unique_ptr<Control> ControlFactory::Make(Form& form, const ControlRow& design,
                                              QWidget* parent) {
  Form::Impl& events = Insides::FormOf(form);
  auto impl = ImplOf(form, design);
  std::unique_ptr<Control> control;
  QWidget* widget = nullptr;
  switch (design.kind) {
    case ControlKind::kCommandButton:
      widget = MakeButton(events, *impl, parent);
      control = std::make_unique<Made<CommandButton>>(std::move(impl));
      break;
    case ControlKind::kOptionButton:
      widget = MakeOption(events, *impl, parent, design.value);
      control = std::make_unique<Made<OptionButton>>(std::move(impl));
      break;
    case ControlKind::kFrame:
      widget = MakeFrame(*impl, parent);
      control = std::make_unique<Made<Frame>>(std::move(impl));
      break;
    case ControlKind::kTextBox:
      widget = MakeTextBox(events, *impl, parent);
      control = std::make_unique<Made<TextBox>>(std::move(impl));
      break;
    case ControlKind::kListBox:
      widget = MakeListBox(events, *impl, parent);
      control = std::make_unique<Made<ListBox>>(std::move(impl));
      break;
    case ControlKind::kPictureBox:
      control = MakePicture(std::move(impl), design, parent);
      break;
  }
  if (control == nullptr) return nullptr;  // a kind this runtime does not know

  Control::Impl& made = Insides::Of(*control);
  if (widget != nullptr) made.widget = widget;
  made.widget->setObjectName(ToQString(control->ObjectName()));
  made.ShowCaption();
  if (design.kind == ControlKind::kPictureBox) {
    // The picture box draws with its surface's font; the widget only carries it for whoever
    // reads the widget's font (an accessibility tool, a test).
    made.widget->setFont(ToQFont(control->ControlFont()));
  } else {
    made.ShowFont();
    made.font.SetChangeListener([&made] { made.ShowFont(); });
  }
  made.Place();
  return control;
}

}  // namespace forms::internal
