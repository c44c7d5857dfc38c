// The scripted mode is a user who stops at what it did not expect: an error window (its text
// in the log), an error message or a modal window that no script took ends the script with
// an error for the host; a script that meets none of them ends quietly.

#include "module/script_dialogs.hpp"
#include "module/script_runner.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/form.hpp"
#include "shell/erro.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace demotest {
namespace {

using shell::script::Contexto;
using shell::script::ScriptDialogs;

// What the registered script does on the window, set by each test.
std::function<void()> g_passo;

void roteiroTeste(ui::Form&, const Contexto&)
{
    g_passo();
}

class RoteiroInesperado : public ::testing::Test {
protected:
    RoteiroInesperado() : scope(std::make_unique<ScriptDialogs>())
    {
        setenv("APURACAO_SCRIPT", "teste-inesperado", 1);
        shell::script::Registra("teste-inesperado", &roteiroTeste);
        shell::F_Erro = new shell::TF_Erro;
        anterior = ui::setExceptionHandler(&shell::TrataExcecao);
    }
    ~RoteiroInesperado() override
    {
        ui::setExceptionHandler(anterior);
        delete shell::F_Erro.data();
        unsetenv("APURACAO_SCRIPT");
    }

    ScriptDialogs& dialogos() { return static_cast<ScriptDialogs&>(ui::dialogs()); }

    // Runs the script on a window opened without a modal run; the error it ends with, if any.
    std::string percorre()
    {
        ui::Form janela;
        try {
            shell::script::AbreComRoteiro(janela, false, [&] { janela.show(); });
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }

    ui::ScopedDialogService scope;
    ui::ExceptionHandler anterior;
};

TEST_F(RoteiroInesperado, AnErrorWindowFailsTheScriptWithItsTextAndTakesNoQueuedWindowScript)
{
    bool tomado = false;
    g_passo = [&] {
        dialogos().usuario().onModal([&](QWidget&) {
            tomado = true;
            return ui::ModalResult::Ok;
        });
        ui::guarded([] { throw std::runtime_error("Operação não permitida! Exemplo."); });
        // The window script waits for its own window.
        ui::Form outra;
        outra.showModal();
    };
    const std::string erro = percorre();
    EXPECT_NE(erro.find("error window: Operação não permitida! Exemplo."), std::string::npos) << erro;
    EXPECT_TRUE(tomado);
    EXPECT_TRUE(dialogos().inesperadas().empty());
}

TEST_F(RoteiroInesperado, AnErrorMessageOrAWindowNoScriptTookFailsTheScript)
{
    for (const auto& passo : std::vector<std::function<void()>>{
             [] { ui::dialogs().messageDlg(QStringLiteral("Falhou."), ui::MessageKind::Error, ui::MessageButton::Ok); },
             [] {
                 ui::Form sozinha;
                 sozinha.setObjectName(QStringLiteral("F_Sozinha"));
                 sozinha.showModal();
             }}) {
        g_passo = passo;
        const std::string erro = percorre();
        EXPECT_NE(erro.find("did not expect"), std::string::npos) << erro;
        EXPECT_TRUE(erro.find("Falhou.") != std::string::npos || erro.find("F_Sozinha") != std::string::npos) << erro;
    }
}

TEST_F(RoteiroInesperado, AScriptThatMeetsOnlyWhatItExpectsEndsQuietly)
{
    g_passo = [&] {
        ui::dialogs().messageDlg(QStringLiteral("Arquivo gerado."), ui::MessageKind::Information, ui::MessageButton::Ok);
        dialogos().usuario().onModal([](QWidget&) { return ui::ModalResult::Ok; });
        ui::Form esperada;
        esperada.showModal();
    };
    EXPECT_EQ(percorre(), "");
}

}
}
