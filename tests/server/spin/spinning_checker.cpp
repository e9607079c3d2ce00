// A stand-in for the replay checker's process that never stops working, for the CPU-limit test.

int main() {
  volatile unsigned long long n = 0;
  for (;;) n = n + 1;
}
