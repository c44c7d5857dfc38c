#pragma once

// The declaration writers over a database of their own, as the settlement runs them: the
// module loaded and bound to a connection the test holds, a test dialog service for the user
// and a folder for the files. Files are read back as bytes: every line must end in CR LF.

#include "module/dbsync.hpp"
#include "module/lifecycle.hpp"
#include "platform/ui/application.hpp"
#include "platform/ui/exception_hook.hpp"
#include "platform/ui/test_dialog_service.hpp"
#include "tests/support/test_database.hpp"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace declaracoestest {

class Declaracao : public testing::Test {
protected:
    Declaracao()
    {
        shell::CarregaModulo();
        shell::DBSync(host);
    }
    ~Declaracao() override
    {
        shell::LibExit();
        ui::Application::shutdown();
        ui::setExceptionHandler({});
    }

    void exec(const std::string& sql) { testsupport::exec(host, sql); }
    std::string scalar(const std::string& sql) { return testsupport::scalar(host, sql); }

    // The lines of a file without their CR LF; a line break of another kind fails the test.
    static std::vector<std::string> linhas(const QString& caminho)
    {
        std::ifstream in(caminho.toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> result;
        std::size_t inicio = 0;
        while (inicio < bytes.size()) {
            const std::size_t fim = bytes.find("\r\n", inicio);
            if (fim == std::string::npos) {
                ADD_FAILURE() << "last line without CR LF: " << bytes.substr(inicio);
                break;
            }
            const std::string linha = bytes.substr(inicio, fim - inicio);
            EXPECT_EQ(linha.find_first_of("\r\n"), std::string::npos) << "stray line break in: " << linha;
            result.push_back(linha);
            inicio = fim + 2;
        }
        return result;
    }
    // The lines of a file whose record type (first `largura` characters) is `tipo`.
    static std::vector<std::string> doTipo(const std::vector<std::string>& todas, const std::string& tipo)
    {
        std::vector<std::string> result;
        for (const auto& l : todas)
            if (l.compare(0, tipo.size(), tipo) == 0)
                result.push_back(l);
        return result;
    }
    static bool existe(const QString& caminho) { return std::filesystem::exists(caminho.toStdString()); }
    static std::string conteudo(const QString& caminho)
    {
        std::ifstream in(caminho.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    QStringList mensagens() const
    {
        QStringList textos;
        for (const auto& m : user->messages())
            textos << m.text;
        return textos;
    }

    testsupport::TestDatabase database;
    testsupport::Connection host{database.connect()};
    ui::ScopedTestDialogs user;
    QTemporaryDir pasta;
};

}
