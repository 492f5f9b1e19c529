// The test hook that makes the N-th data call fail. The procedure catalogue, the transaction
// guard and the write-back of updatable sets pass a checkpoint on every call; when the hook
// is armed with N, the N-th checkpoint from then on raises Greska. Tests use it to prove that a
// posting is whole or nothing.
#pragma once
#include <QString>
#include <functional>

namespace zorel::TestKuka {

// Arms the hook: the n-th checkpoint from now fails (n >= 1); 0 disarms.
void postavi(int n);
// Runs the action once, at the next checkpoint of that name, before the call goes on: a test
// stands another workstation's write between a check and the write it guards.
void postaviRadnju(const char* gde, std::function<void()> radnja);
// Counts the checkpoint and raises Greska when it is the armed one.
void tacka(const char* gde);
// Checkpoints passed since the last reset.
int brojTacaka();
void resetuj();

}  // namespace zorel::TestKuka
