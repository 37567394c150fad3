#include "gui/main/TForm1.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "gui/common/Fonts.h"
#include "gui/common/Qt1251.h"

namespace brenvoll::ui {

namespace {
// Ends a loop when the window it watches gets an expose event that leaves it exposed; the event still goes on
// to the window, which paints itself on it.
class QuitWhenExposed final : public QObject {
  public:
    QuitWhenExposed(QWindow& window, QEventLoop& loop) : window_(window), loop_(loop) {
        window_.installEventFilter(this);
    }
    ~QuitWhenExposed() override { window_.removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Expose && window_.isExposed()) loop_.quit();
        return false;
    }

  private:
    QWindow& window_;
    QEventLoop& loop_;
};
}  // namespace

TForm1::TForm1() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::SplashScreen) {
    setObjectName("TForm1");
    setFixedSize(645, 425);
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setGeometry(0, 0, 645, 425);
    panel->setStyleSheet("#Panel1 { background-color: #e8eef8; border: 1px solid #1f3c78; }");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* picture = new QLabel(panel);
    picture->setObjectName("Image1");
    picture->setText(QString::fromUtf8("BRENVOLL\nкаталог кабеленесущих систем"));
    picture->setStyleSheet("color: #1f3c78; font-size: 30px; font-weight: bold;");
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 1);
    label1_ = new QLabel(QString::fromUtf8("Загрузка файлов каталога....."), panel);
    label1_->setObjectName("Label1");
    label1_->setFont(pixelFont("Times New Roman", 13));
    label1_->setStyleSheet("color: navy;");
    layout->addWidget(label1_);
    pb_ = new QProgressBar(panel);
    pb_->setObjectName("PB");
    pb_->setRange(0, 8);
    pb_->setValue(0);
    pb_->setTextVisible(false);
    layout->addWidget(pb_);
}

bool TForm1::showExposed(std::chrono::milliseconds bound) {
    show();
    QWindow* window = windowHandle();
    if (window && !window->isExposed()) {
        QEventLoop loop;
        const QuitWhenExposed watcher(*window, loop);
        QTimer::singleShot(bound, &loop, &QEventLoop::quit);
        // What the user types meanwhile waits for the main window.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
    return window && window->isExposed();
}

void TForm1::status(std::string_view text) {
    label1_->setText(qs(text));
    paintNow(label1_);
}

void TForm1::step() {
    pb_->setValue(pb_->value() + 1);
    paintNow(pb_);
}

void TForm1::paintNow(QWidget* changed) {
    // Only the control that changed: painting the whole window for each step would cost start-up more than
    // reading a large catalog's files.
    if (isVisible()) changed->repaint();
}

}  // namespace brenvoll::ui
