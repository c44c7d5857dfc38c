#pragma once

// AbreApuracao: the clock check and show of a settlement list window that
// Ex_F_ApuracaoIcmsIPI has just created.

namespace ui {
class Form;
}

namespace shell {

inline constexpr char MensagemRelogio[] = "Data/hora do servidor é muito diferente do computador local.";

// Reads the server's clock (DataHoraServidor) and the local one, both as day counts.
//   not modal: shows the window and returns; it lives on, owned by the application object.
//   modal: when the server's time lies more than 0.125 day (3 hours) before or after the
//          local one, warns MensagemRelogio (OK only) and does not show the window; otherwise
//          runs it modally until it closes. The window is freed in both cases.
// When the server's time cannot be read the window is freed (on both paths) and the error
// raises. `window` must be a heap window that nothing else frees meanwhile.
void AbreApuracao(ui::Form* window, bool modal);

}
