/* Starts a program and reports, in milliseconds from exec, when its first top-level window is
 * mapped and when that window first shows a drawn board (a row near its middle holding more
 * than a few colours), then the program's resident memory a second later. Built and run by
 * scripts/measure_startup.sh under Xvfb, without a window manager.
 * Usage: first_frame PROGRAM [ARGS...] */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static int colours_across(Display* d, Window w, int width, int y) {
  XImage* row = XGetImage(d, w, 0, y, (unsigned)width, 1, AllPlanes, ZPixmap);
  if (!row) return 0;
  unsigned long seen[16];
  int n = 0;
  for (int x = 0; x < width && n < 16; ++x) {
    unsigned long px = XGetPixel(row, x, 0);
    int known = 0;
    for (int i = 0; i < n; ++i) known |= seen[i] == px;
    if (!known) seen[n++] = px;
  }
  XDestroyImage(row);
  return n;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  double t0 = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  Window w = 0;
  double mapped = 0, painted = 0;
  struct pollfd fd = {ConnectionNumber(d), POLLIN, 0};
  while (!w && now_ms() - t0 < 10000) {
    if (!XPending(d)) poll(&fd, 1, 50);
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect) {
        w = e.xmap.window;
        mapped = now_ms() - t0;
      }
    }
  }
  if (!w) {
    kill(pid, SIGTERM);
    fprintf(stderr, "no window after 10 s\n");
    return 1;
  }
  XWindowAttributes a;
  while (now_ms() - t0 < 10000) {
    /* The window may still be resized to fit the board after it is mapped. */
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable &&
        (colours_across(d, w, a.width, a.height / 2) > 4 ||
         colours_across(d, w, a.width, a.height / 2 + 9) > 4)) {
      painted = now_ms() - t0;
      break;
    }
    usleep(200);
  }
  sleep(1);
  char path[64], line[256];
  long rss = 0;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* status = fopen(path, "r");
  while (status && fgets(line, sizeof line, status))
    if (strncmp(line, "VmRSS:", 6) == 0) rss = strtol(line + 6, NULL, 10);
  if (status) fclose(status);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  printf("mapped %.1f ms, first frame %.1f ms, VmRSS %ld kB\n", mapped, painted, rss);
  return painted > 0 ? 0 : 1;
}
