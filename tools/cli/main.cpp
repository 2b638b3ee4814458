#include <cstdio>

int main() {
  std::fprintf(stderr, "kotari32-cli: no command yet\n");
  return 2;
}
