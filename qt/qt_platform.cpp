/*
 * Sits between the game's program and the Qt widgets and passes traffic both ways. Window, mouse,
 * menu, tool bar, timer and music events become calls such as OnCommand or OnPaint on the attached
 * program, and the game's own requests come back through the Platform overrides to the widgets.
 * Attach has to run before any of those events reach the game; until then program_ and menu_ are
 * null and the paths that use them do nothing. Painting is steered by systemPaintPending_ and
 * painting_, bar updates by comparison with bars_, and shutdown by quitPosted_ and ending_, which
 * Run reads to choose its exit code.
 */
#include "qt/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/client_view.h"
#include "qt/command_menu.h"
#include "qt/dialog_host.h"
#include "qt/file_dialogs.h"
#include "qt/help_window.h"
#include "qt/main_window.h"
#include "qt/message_boxes.h"
#include "qt/midi_player.h"
#include "qt/score_bar.h"
#include "qt/template_dialog.h"
#include "qt/tool_bar.h"
#include "qt/translation.h"
#include "qt/utf8_text.h"
#include "qt/wave_player.h"
#include "resources/menu.h"

namespace kotari::qt {
namespace {

// QRect::right() is the last pixel inside, while Rect's right and bottom lie one past it, so they
// are summed from the size. Left 10 and width 5 give right 15, where QRect::right() would say 14.
Rect ToRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

QtPlatform::QtPlatform()
    : window_(std::make_unique<MainWindow>(frame_, nullptr)),
      waves_(std::make_unique<WavePlayer>()),
      // The end of a play reaches the game as the main window's music notification.
      music_(std::make_unique<MidiPlayer>([this] {
        // The player exists before Attach has supplied a program, hence the null test.
        if (program_) OnMusicNotify(*program_);
      })),
      timer_(new QTimer(this)) {
  toolBar_ = new ToolBar(window_->Client());
  scoreBar_ = new ScoreBar(window_->Client());
  dialogs_ = std::make_unique<DialogHost>(frame_, window_.get());
  timer_->setTimerType(Qt::PreciseTimer);
  LayOutBars();
}

// The dialog host was given the window's pointer, so it goes before the window. The music player
// goes first of all, which unhooks its end-of-piece callback while everything that callback leads
// to still exists.
QtPlatform::~QtPlatform() {
  music_.reset();
  dialogs_.reset();
  window_.reset();
}

// The handlers keep a reference to the program, so it must outlive this object's use of the window
// and the timer.
void QtPlatform::Attach(Program& program) {
  program_ = &program;
  Program& p = program;
  window_->Client()->SetBuffer(&p.graphics.client);
  window_->Client()->SetHandlers(ClientView::Handlers{
      [this](const QRect& area) { BeforePaint(area); },
      [&p](int x, int y, unsigned keys) { OnMouseMove(p, x, y, keys); },
      [&p](int x, int y) { OnLeftButtonUp(p, x, y); },
      [&p](int x, int y) { OnRightButtonDown(p, x, y); },
      [this] { LayOutBars(); },
  });
  window_->SetHandlers(MainWindow::Handlers{
      [&p] { OnClose(p); },
      [&p](bool active) {
        // Losing activation reaches the game as two calls, the focus loss first and then the
        // deactivation; gaining it makes only the second.
        if (!active) OnKillFocus(p);
        OnActivate(p, active);
      },
      [&p] { OnMinimised(p); },
      [&p] { OnRestored(p); },
  });
  toolBar_->SetHandlers(ToolBar::Handlers{
      [this](int command) { Command(command); },
      [&p](int command) { return OnToolTipText(p, command); },
      [&p] { OnToolBarRightClick(p); },
  });
  connect(timer_, &QTimer::timeout, this, [&p] { OnTimer(p); });

  delete menu_;
  menu_ = new CommandMenu(window_->MenuBar(), MainMenu(), [this](int command) { Command(command); });
  menu_->AddAccelerators(window_.get(), Accelerators());
  // Keyboard play: arrows move the cursor cell, Space and Return click it.
  const std::pair<int, GameKey> keys[] = {{Qt::Key_Left, GameKey::Left},    {Qt::Key_Right, GameKey::Right},
                                          {Qt::Key_Up, GameKey::Up},        {Qt::Key_Down, GameKey::Down},
                                          {Qt::Key_Space, GameKey::Remove}, {Qt::Key_Return, GameKey::Remove},
                                          {Qt::Key_Enter, GameKey::Remove}};
  for (const auto& [qtKey, key] : keys) {
    // A QShortcut acts for the whole window by default, so these keys work whichever of its
    // widgets has the focus.
    auto* shortcut = new QShortcut(QKeySequence(qtKey), window_.get());
    connect(shortcut, &QShortcut::activated, this, [&p, key = key] { OnGameKey(p, key); });
  }
  // MirrorMenu drops its model while there is no menu, so the current marks are copied in here
  // once the menu is built.
  menu_->Mirror(p.shell.menu);
  window_->KeepClientSize();
}

// Menu entries, accelerators and tool bar buttons all end up here, so a command behaves the same
// wherever it was given.
void QtPlatform::Command(int command) {
  if (!program_) return;
  OnCommand(*program_, command);
  // Whatever the command did, the marks on screen are the model's.
  if (menu_) menu_->Remirror();
}

// Lets the game draw into the client buffer at most once per RequestRepaint, just before the view
// shows it. The pending flag is cleared before OnPaint, so a request made while the game draws is
// kept for a later paint; painting_ stops a nested call and mutes Invalidate meanwhile.
void QtPlatform::BeforePaint(const QRect& area) {
  if (!systemPaintPending_ || !program_ || painting_) return;
  systemPaintPending_ = false;
  painting_ = true;
  const QSize size = window_->ClientSize();
  OnPaint(*program_, Rect{0, 0, size.width(), size.height()});
  // The game is given the full client size, not just the exposed area. With a 400x300 client and
  // an exposed strip of 400x50, all of it is drawn but only the strip is shown, so a full update
  // follows; that one finds no pending flag and merely shows the buffer.
  painting_ = false;
  // The game drew everything; a partial paint leaves the rest for the next one.
  if (!area.contains(QRect(QPoint(0, 0), size))) window_->Client()->update();
}

// Both bars span the client width, the score bar resting on the bottom edge: a client 300 high and
// a bar 20 high put its top at 280. Nothing else positions the bars, so this has to follow every
// change of the client size or of a bar's height.
void QtPlatform::LayOutBars() {
  const QSize size = window_->ClientSize();
  toolBar_->setGeometry(0, 0, size.width(), toolBar_->BarHeight());
  scoreBar_->setGeometry(0, size.height() - scoreBar_->BarHeight(), size.width(), scoreBar_->BarHeight());
}

// --- main window -------------------------------------------------------------------------

void QtPlatform::SetCaption(const std::string& text) { window_->setWindowTitle(Utf8(text)); }
Rect QtPlatform::WindowRect() { return ToRect(window_->OuterRect()); }
Rect QtPlatform::ClientRect() {
  const QSize size = window_->ClientSize();
  return Rect{0, 0, size.width(), size.height()};
}
void QtPlatform::ResizeWindow(int outerWidth, int outerHeight) {
  window_->ResizeOuter(outerWidth, outerHeight);
  LayOutBars();
}
void QtPlatform::PlaceWindow(int left, int top, int outerWidth, int outerHeight) {
  window_->PlaceOuter(left, top, outerWidth, outerHeight);
  LayOutBars();
}
bool QtPlatform::HasFocus() { return window_->isActiveWindow(); }
bool QtPlatform::IsMinimised() { return window_->isMinimized(); }

void QtPlatform::Invalidate(const Rect& area) {
  // While the game draws inside a paint, that paint shows everything already.
  if (painting_) return;
  // Shows the buffer again without setting systemPaintPending_, so the game is not asked to draw.
  // RequestRepaint is the call that leads to OnPaint.
  window_->Client()->update(QRect(area.left, area.top, area.Width(), area.Height()));
}

void QtPlatform::RequestRepaint() {
  systemPaintPending_ = true;
  window_->Client()->update();
}

// --- menu --------------------------------------------------------------------------------

void QtPlatform::MirrorMenu(const MenuModel& menu) {
  if (menu_) menu_->Mirror(menu);
}

// --- tool bar, move counter and score bar ------------------------------------------------

void QtPlatform::CreateToolBar(const Surface& images, std::span<const ToolButtonDef> buttons) {
  toolBar_->SetButtons(images, buttons);
  LayOutBars();
}
int QtPlatform::ToolBarHeight() { return toolBar_->BarHeight(); }
// One row: the system's menu height, which the tool bar's counter is placed by.
int QtPlatform::MenuBarHeight() { return window_->MenuRowHeight(); }
void QtPlatform::CreateScoreBar() { LayOutBars(); }
int QtPlatform::ScoreBarHeight() { return scoreBar_->BarHeight(); }

// Compares the wanted values with bars_, the set applied last, and touches only the widgets that
// differ, which makes frequent calls cheap. This holds only while bars_ matches the screen: a bar
// changed by another route would not be corrected until its value changes here.
void QtPlatform::MirrorBars(const BarValues& bars) {
  const auto show = [](QWidget* bar, bool visible) {
    bar->setVisible(visible);
    if (visible) bar->raise();
  };
  if (bars.toolBarVisible != bars_.toolBarVisible) show(toolBar_, bars.toolBarVisible);
  for (const auto& [command, enabled] : bars.toolButtonEnabled) {
    auto was = bars_.toolButtonEnabled.find(command);
    // A button not mentioned before is taken to be enabled, so a first value of false is applied
    // and a first value of true is skipped. Buttons absent from the new map keep their state.
    if (was == bars_.toolButtonEnabled.end() ? !enabled : was->second != enabled)
      toolBar_->EnableButton(command, enabled);
  }
  const Rect& counter = bars.moveCounter;
  if (counter.left != bars_.moveCounter.left || counter.top != bars_.moveCounter.top ||
      counter.right != bars_.moveCounter.right || counter.bottom != bars_.moveCounter.bottom) {
    toolBar_->PlaceMoveCounter(counter.left, counter.top, counter.Width(), counter.Height());
    // The counter sits in the tool bar and the bar's height is read afresh after it moves.
    LayOutBars();
  }
  if (bars.moveCounterText != bars_.moveCounterText) toolBar_->SetMoveCounterText(Utf8(bars.moveCounterText));
  if (bars.scoreBarVisible != bars_.scoreBarVisible) show(scoreBar_, bars.scoreBarVisible);
  if (bars.scoreBarParts != bars_.scoreBarParts) scoreBar_->SetParts(bars.scoreBarParts);
  for (std::size_t i = 0; i < bars.scoreBarTexts.size(); ++i)
    if (bars.scoreBarTexts[i] != bars_.scoreBarTexts[i])
      scoreBar_->SetText(static_cast<int>(i), Utf8(bars.scoreBarTexts[i]));
  bars_ = bars;
}

// --- timer 1 -----------------------------------------------------------------------------

void QtPlatform::StartTimer(int intervalMs) { timer_->start(std::max(1, intervalMs)); }
void QtPlatform::StopTimer() { timer_->stop(); }

// --- message boxes and dialogs -----------------------------------------------------------

MessageBoxAnswer QtPlatform::ShowMessageBox(const std::string& text, const std::string& caption,
                                            MessageBoxKind kind) {
  // Once the session ends nobody is there to answer, and the game must end within a second.
  if (ending_) return kind == MessageBoxKind::YesNo ? MessageBoxAnswer::No : MessageBoxAnswer::Ok;
  return RunMessageBox(window_.get(), text, caption, kind);
}

DialogHandle QtPlatform::CreateModelessDialog(const DialogTemplate& dialog, DialogHandler handler) {
  return dialogs_->CreateModeless(dialog, std::move(handler));
}
int QtPlatform::RunModalDialog(const DialogTemplate& dialog, DialogHandler handler) {
  // The dialog is never created in this case, so its handler is not called and the caller just
  // sees code 0.
  if (ending_) return 0;
  return dialogs_->RunModal(dialog, std::move(handler));
}
void QtPlatform::EndDialog(DialogHandle dialog, int code) { dialogs_->End(dialog, code); }
void QtPlatform::DestroyDialog(DialogHandle dialog) { dialogs_->Destroy(dialog); }
void QtPlatform::ShowDialog(DialogHandle dialog, bool visible) { dialogs_->Show(dialog, visible); }
bool QtPlatform::IsDialogVisible(DialogHandle dialog) { return dialogs_->IsVisible(dialog); }
Rect QtPlatform::DialogRect(DialogHandle dialog) { return dialogs_->OuterRect(dialog); }
void QtPlatform::MoveDialog(DialogHandle dialog, int x, int y) { dialogs_->Move(dialog, x, y); }

std::string QtPlatform::Translated(std::string_view text) { return Shown(text).toStdString(); }

// An unknown handle yields scratch_, blanked on each such call, so callers need no null test: they
// read defaults, and what they write is lost. For a real dialog, changes made through the
// reference are handed on by UpdateDialog.
DialogValues& QtPlatform::Values(DialogHandle dialog) {
  TemplateDialog* d = dialogs_->Find(dialog);
  return d ? d->Values() : scratch_ = DialogValues{};
}
void QtPlatform::UpdateDialog(DialogHandle dialog) {
  if (TemplateDialog* d = dialogs_->Find(dialog)) d->Publish();
}

// --- files, help, sound, process ---------------------------------------------------------

bool QtPlatform::ShowOpenFileDialog(FileDialogState& state) {
  // While the session is ending this reports false at once and leaves state untouched.
  return !ending_ && RunFileDialog(window_.get(), state, false);
}
bool QtPlatform::ShowSaveFileDialog(FileDialogState& state) {
  return !ending_ && RunFileDialog(window_.get(), state, true);
}

void QtPlatform::ShowHelp(const std::string& path) {
  // Made on first use and then reused, with the main window as its owner.
  if (!help_) help_ = new HelpWindow(window_.get());
  // The path is decoded as a file name in the system's encoding, not as display text.
  help_->ShowContents(QFile::decodeName(QByteArray::fromStdString(path)));
}

bool QtPlatform::PlayWave(const std::string& path) { return waves_->Play(path); }
bool QtPlatform::MusicOpen(const std::string& path) { return music_->MusicOpen(path); }
bool QtPlatform::MusicPlay(bool fromStart) { return music_->MusicPlay(fromStart); }
bool QtPlatform::MusicPause() { return music_->MusicPause(); }
bool QtPlatform::MusicResume() { return music_->MusicResume(); }
MusicMode QtPlatform::MusicModeNow() { return music_->MusicModeNow(); }
void QtPlatform::MusicClose() { music_->MusicClose(); }

void QtPlatform::PostTask(std::function<void()> task) {
  // Queued even when called from the window thread, so the task runs from the event loop after the
  // caller has returned. Tasks still waiting when this object is destroyed are dropped by Qt.
  QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void QtPlatform::ShowTip(int x, int y, const std::string& text) {
  if (text.empty()) {
    QToolTip::hideText();
    return;
  }
  QWidget* client = window_->Client();
  QToolTip::showText(client->mapToGlobal(QPoint(x, y)), QString::fromStdString(text), client);
}

// QCoreApplication::exit does nothing when no loop is running, so the code and the flag are stored
// for Run, which then skips the loop.
void QtPlatform::PostQuit(int code) {
  quitCode_ = code;
  quitPosted_ = true;
  QCoreApplication::exit(code);
}

int QtPlatform::Run() {
  // A session that ended before the loop ran (during start-up) needs no loop.
  const int code = quitPosted_ || ending_ ? 0 : QCoreApplication::exec();
  // No quit was posted, so the loop was ended from outside and the game has yet to close. If
  // OnClose posts a quit, its code replaces the loop's: a loop that ended with 0 followed by
  // PostQuit(3) returns 3.
  if (!quitPosted_ && program_) OnClose(*program_);
  return quitPosted_ ? quitCode_ : code;
}

void QtPlatform::EndSession() {
  if (quitPosted_ || ending_) return;
  // Clicked while ending_ is still false, so the dialog's handler runs under normal rules. Message
  // boxes and file dialogs are not TemplateDialogs and get no click, nor does a disabled button.
  if (auto* modal = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget()))
    if (auto* ok = qobject_cast<QPushButton*>(modal->Control(1)); ok && ok->isEnabled()) ok->click();
  ending_ = true;
  // Ends nested loops as well as the outer one, so a modal call returns and control unwinds to
  // Run.
  QCoreApplication::exit(0);
}

}  // namespace kotari::qt
