// Halvorn's entry point. The windows are still to come; until then the
// program reports that and exits.
#include <cstdio>

int main() {
  std::puts("Halvorn: the program's windows are not built yet; run scripts/test to check the model.");
  return 0;
}
