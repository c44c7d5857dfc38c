/*
 * Expands include lines depth first into a single output string. Each text is taken line by line;
 * an include line is looked up through the callback and its fragment expanded by the same
 * function. The list of open names, shared by all levels, stops endless recursion.
 */
#include "shell/sql_fragments.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace shell {

namespace {

constexpr std::string_view Diretiva = "#include";

// Appends `texto` to `saida` with its fragments in place; `abertos` holds the fragments being
// expanded, from the outermost.
void expande(std::string_view texto, const FragmentoSql& busca, std::string_view dono, std::string& saida,
             std::vector<std::string>& abertos)
{
    const auto falha = [&](const std::string& motivo) { return std::runtime_error(std::string(dono) + ": " + motivo); };
    while (!texto.empty()) {
        const std::size_t fim = texto.find('\n');
        // The line keeps its '\n' if it has one, so ordinary lines are copied through unchanged.
        const std::string_view linha = texto.substr(0, fim == std::string_view::npos ? texto.size() : fim + 1);
        texto.remove_prefix(linha.size());
        const std::size_t primeiro = linha.find_first_not_of(" \t");
        // The directive counts only as the first text of a line; after anything but spaces or tabs
        // it is copied as ordinary text.
        if (primeiro == std::string_view::npos || linha.substr(primeiro, Diretiva.size()) != Diretiva) {
            saida.append(linha);
            continue;
        }
        std::string_view nome = linha.substr(primeiro + Diretiva.size());
        const std::size_t inicioNome = nome.find_first_not_of(" \t");
        // Dropping '\r' too lets a text with CRLF line ends find the same name.
        const std::size_t fimNome = nome.find_last_not_of(" \t\r\n");
        // Position 0 means no blank follows the directive, as in "#includeX".
        if (inicioNome == std::string_view::npos || inicioNome == 0)
            throw falha("a fragment line without a name: " + std::string(linha));
        nome = nome.substr(inicioNome, fimNome - inicioNome + 1);
        // Only fragments still open are refused: A within B within A fails, while A used twice
        // side by side is fine.
        if (std::find(abertos.begin(), abertos.end(), nome) != abertos.end())
            throw falha("fragment " + std::string(nome) + " names itself");
        const std::optional<std::string> fragmento = busca(nome);
        if (!fragmento)
            throw falha("fragment " + std::string(nome) + " not found");
        abertos.emplace_back(nome);
        const std::size_t antes = saida.size();
        expande(*fragmento, busca, dono, saida, abertos);
        abertos.pop_back();
        // The include line supplies the line break: fragment "x\n" gives "x\n", not "x\n\n". The
        // size check keeps an empty fragment from removing the break of the line before it.
        if (saida.size() > antes && saida.back() == '\n')
            saida.pop_back();
        if (linha.back() == '\n')
            saida.push_back('\n');
    }
}

}

std::string comFragmentos(std::string_view texto, const FragmentoSql& busca, std::string_view dono)
{
    if (texto.find(Diretiva) == std::string_view::npos)
        return std::string(texto);
    std::string saida;
    saida.reserve(texto.size() * 2);
    std::vector<std::string> abertos;
    expande(texto, busca, dono, saida, abertos);
    return saida;
}

}
