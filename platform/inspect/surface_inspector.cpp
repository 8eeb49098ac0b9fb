#include "platform/inspect/internal/surface_inspector.h"

#include <QAccessible>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <functional>

#include "platform/forms/internal/surface_image.h"
#include "platform/inspect/internal/glyph_description.h"
#include "platform/inspect/internal/surface_accessible.h"
#include "platform/inspect/internal/surface_record.h"

namespace forms::internal {

namespace {

// Never destroyed: widgets may still announce their end while the program exits.
QHash<const QObject*, Surface*>& ShownSurfaces() {
  static auto* const surfaces = new QHash<const QObject*, Surface*>;
  return *surfaces;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void CopyText(const std::string& text) { QGuiApplication::clipboard()->setText(FromUtf8(text)); }

void CopyPicture(const Surface& surface) {
  const QImage picture = PictureOf(surface);
  auto* data = new QMimeData;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  data->setData(QStringLiteral("image/png"), png);
  data->setImageData(picture);
  QGuiApplication::clipboard()->setMimeData(data);
}

class SurfaceInspector : public QObject {
 public:
  SurfaceInspector(QWidget& widget, Surface& surface, SurfaceWidget kind)
      : QObject(&widget),
        widget_(widget),
        surface_(surface),
        isPictureBox_(kind == SurfaceWidget::kPictureBox) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip:
        ShowTooltip(static_cast<QHelpEvent*>(event));
        return true;
      case QEvent::ContextMenu:
        return OpenMenu(static_cast<QContextMenuEvent*>(event));
      case QEvent::Paint:
        AnnounceIfRedrawn();
        return false;
      case QEvent::KeyPress:
        if (isPictureBox_ && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
          // An empty picture leaves the clipboard as it is.
          const SurfaceReading reading = ReadingOf(surface_);
          if (!reading.glyphs.empty()) CopyText(TextOf(reading));
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  // A screen reader hears of a new drawing when it reaches the screen, once for all the calls
  // that drew it; without one listening nothing is read.
  void AnnounceIfRedrawn() {
    if (!QAccessible::isActive()) return;
    const uint64_t version = RecordVersionOf(surface_);
    if (version == announcedVersion_) return;
    announcedVersion_ = version;
    const QString now = FromUtf8(TextOf(ReadingOf(surface_)));
    if (now == announcedText_) return;
    AnnounceNewDrawing(widget_, announcedText_, now);
    announcedText_ = now;
  }

  QPoint SurfacePoint(QPoint widgetPoint) const {
    const auto* frame = dynamic_cast<const QFrame*>(&widget_);
    return frame != nullptr ? widgetPoint - frame->contentsRect().topLeft() : widgetPoint;
  }

  void ShowTooltip(QHelpEvent* event) {
    const bool overControl = !isPictureBox_ && widget_.childAt(event->pos()) != nullptr;
    const QStringList lines =
        overControl ? QStringList() : TooltipAt(surface_, SurfacePoint(event->pos()));
    if (lines.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
      return;
    }
    QToolTip::showText(event->globalPos(), lines.join(QLatin1Char('\n')), &widget_);
  }

  // Only on the surface itself: a control on the window keeps its own right click.
  bool OpenMenu(QContextMenuEvent* event) {
    if (!isPictureBox_ && widget_.childAt(event->pos()) != nullptr) return false;
    auto* menu = new QMenu(&widget_);
    menu->setObjectName(QStringLiteral("surfaceMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Surface& surface = surface_;
    // Nothing drawn, nothing to copy: the entries stay, greyed, and the clipboard keeps what
    // it holds.
    const bool drawn = !ReadingOf(surface).glyphs.empty();
    const auto add = [&](const char* words, std::function<void()> copy) {
      QAction* action = menu->addAction(QCoreApplication::translate("SurfaceMenu", words));
      QObject::connect(action, &QAction::triggered, menu, std::move(copy));
      action->setEnabled(drawn);
      return action;
    };
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy text"),
        [&surface] { CopyText(TextOf(ReadingOf(surface))); });
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy bytes as hex"),
        [&surface] { CopyText(HexOf(ReadingOf(surface))); });
    if (EntityNamesOf(surface) != nullptr) {
      add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy as entity text"), [&surface] {
        if (const EntityNames* names = EntityNamesOf(surface))
          CopyText(EntityTextOf(ReadingOf(surface), *names));
      });
    }
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy picture"), [&surface] { CopyPicture(surface); });
    add(QT_TRANSLATE_NOOP("SurfaceMenu", "Copy as HTML"),
        [&surface] { CopyText(HtmlOf(ReadingOf(surface))); });
    menu->popup(event->globalPos());
    return true;
  }

  QWidget& widget_;
  Surface& surface_;
  bool isPictureBox_;
  uint64_t announcedVersion_ = 0;
  QString announcedText_;
};

}  // namespace

QStringList TooltipAt(const Surface& surface, QPoint point) {
  const SurfaceReading reading = ReadingOf(surface);
  const int glyph = GlyphAt(reading, point.x(), point.y());
  if (glyph < 0) return {};
  QStringList lines;
  for (const std::string& line : TooltipLines(reading, size_t(glyph)))
    lines.push_back(FromUtf8(line));
  return lines;
}

QString DescriptionOf(const SurfaceReading& reading, size_t glyph) {
  QStringList lines;
  for (const std::string& line : TooltipLines(reading, glyph)) lines.push_back(FromUtf8(line));
  return lines.join(QLatin1Char('\n'));
}

QImage PictureOf(const Surface& surface) {
  const QImage& image = SurfaceImage(surface);
  const qreal ratio = image.devicePixelRatio();
  // A surface larger than every screen keeps only what a screen could show.
  const QRect shown =
      QRect(0, 0, int(surface.PixelWidth() * ratio), int(surface.PixelHeight() * ratio))
          .intersected(image.rect());
  QImage picture = image.copy(shown);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

void InspectSurface(QWidget& widget, Surface& surface, SurfaceWidget kind) {
  widget.installEventFilter(new SurfaceInspector(widget, surface, kind));
  // A click gives a picture box the focus, so that Ctrl+C copies it; Tab passes it by as before.
  if (kind == SurfaceWidget::kPictureBox) widget.setFocusPolicy(Qt::ClickFocus);
  ShownSurfaces().insert(&widget, &surface);
  QObject::connect(&widget, &QObject::destroyed, [key = &widget] { ShownSurfaces().remove(key); });
}

Surface* SurfaceShownBy(const QObject* widget) { return ShownSurfaces().value(widget, nullptr); }

}  // namespace forms::internal
