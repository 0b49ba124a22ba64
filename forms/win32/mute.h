#pragma once
// Mutes the notifications that the backend's own updates of widgets cause
// (a single-line edit sends EN_CHANGE on WM_SETTEXT); counted, so it nests.
namespace forms::win32 {

class Mute {
  public:
    explicit Mute(int& depth) : depth_(depth) { ++depth_; }
    ~Mute() { --depth_; }
    Mute(const Mute&) = delete;
    Mute& operator=(const Mute&) = delete;

  private:
    int& depth_;
};

}  // namespace forms::win32
