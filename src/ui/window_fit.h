#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QSize>

namespace orvik {

// Shows the window's content whole in a window smaller than the room the screens are laid out
// for (a laptop's screen): the content is laid out in a size of the window's shape that holds
// that room and drawn through a view that scales it down, so that text and shapes are drawn
// sharp at the smaller scale and every click lands where it is drawn. In a window with the room,
// the content sits in it as it is.
class WindowFit final : public QGraphicsView {
public:
    WindowFit(QWidget& root, QWidget& content, QSize room);

    // The factor the content is drawn at: 1 while the window has the room.
    double scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refit_later();
    void refit();
    void embed();
    void release();

    QWidget& root_;
    QPointer<QWidget> content_;
    QSize room_;
    QGraphicsScene scene_;
    double scale_ = 1.0;
    bool refit_pending_ = false;
};

} // namespace orvik
