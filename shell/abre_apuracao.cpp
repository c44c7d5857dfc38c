#include "shell/abre_apuracao.hpp"

#include "platform/ui/dialog_service.hpp"
#include "platform/ui/form.hpp"
#include "shell/server_info.hpp"

#include <memory>

namespace shell {

namespace {

// Days, as DateTime counts them (3 hours): a clock difference, not money or a key.
constexpr double Tolerancia = 0.125;

}

void AbreApuracao(ui::Form* window, bool modal)
{
    // Owned here until it is shown not modally: every way out of the modal path, and a
    // failed clock read on either path, frees it.
    std::unique_ptr<ui::Form> owned(window);
    const db::DateTime servidor = DataHoraServidor();
    const db::DateTime local = db::DateTime::now();

    if (!modal) {
        owned.release()->show();
        return;
    }
    if (servidor.days() - Tolerancia > local.days() || servidor.days() + Tolerancia < local.days()) {
        ui::dialogs().messageDlg(QString::fromUtf8(MensagemRelogio), ui::MessageKind::Warning, ui::MessageButton::Ok);
        return;
    }
    window->showModal();
}

}
