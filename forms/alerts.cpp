#include "forms/alerts.h"

#include "alert_calls.h"

namespace forms {

namespace {

class SystemMessageBox final : public MessageBox {
  public:
    void show(std::string_view text, Icon icon, std::string_view title) override {
        show_system_message_box(text, icon, title);
    }
};

class SystemBeep final : public Beep {
  public:
    void sound() override { sound_system_beep(); }
};

}  // namespace

Alerts& system_alerts() {
    static SystemMessageBox message_box;
    static SystemBeep beep;
    static Alerts alerts{message_box, beep};
    return alerts;
}

}  // namespace forms
