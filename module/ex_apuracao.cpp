/*
 * Each call creates a new settlement window, points the global at it and passes the actual opening
 * as a callback to the scripted-mode wrapper.
 */
#include "module/lifecycle.hpp"

#include "platform/ui/application.hpp"
#include "settlement/apuracao_icms_ipi.hpp"
#include "shell/abre_apuracao.hpp"
#include "module/script_runner.hpp"

namespace shell {

void Ex_F_ApuracaoIcmsIPI(unsigned char modal)
{
    auto* janela = ui::Application::createForm<settlement::TF_ApuracaoIcmsIPI>();
    settlement::F_ApuracaoIcmsIPI = janela;
    script::AbreComRoteiro(*janela, modal != 0, [&] { AbreApuracao(janela, modal != 0); });
}

}
