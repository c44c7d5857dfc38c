#include "estados.hpp"

#include "modulo.hpp"

#include <algorithm>
#include <span>
#include <string>

namespace inscricao {
namespace {

// Most rules weigh the digits 9, 8, ..., 2 (or a tail of it) from the left.
constexpr int kDecrescente[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};

constexpr std::span<const int> decrescente(std::size_t quantos)
{
    return std::span<const int>(kDecrescente).last(quantos);
}

constexpr int kPesosAcDf1[] = {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosAcDf2[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosMg2[] = {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosMt[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosPeAntigo[] = {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosPr1[] = {3, 2, 7, 6, 5, 4, 3, 2};
constexpr int kPesosPr2[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
constexpr int kPesosRj[] = {2, 7, 6, 5, 4, 3, 2};
constexpr int kPesosRo[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosRr[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kPesosRs[] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int kPesosSp1[] = {1, 3, 4, 5, 6, 7, 8, 10};
constexpr int kPesosSp2[] = {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// A check digit weighs the digits before it, so the weight count is its position.
struct Digito {
    std::span<const int> pesos;
    Calculo calculo = nullptr;
};

struct Formato {
    std::size_t tamanho;
    std::string_view prefixos;  // blank-separated accepted beginnings; empty accepts any
    Digito dv1;
    Digito dv2{};               // without calculo the number has one check digit
};

bool tem_prefixo(std::string_view numero, std::string_view prefixos)
{
    if (prefixos.empty())
        return true;
    for (;;) {
        const auto fim = prefixos.find(' ');
        if (numero.starts_with(prefixos.substr(0, fim)))
            return true;
        if (fim == std::string_view::npos)
            return false;
        prefixos.remove_prefix(fim + 1);
    }
}

bool confere_digito(std::string_view numero, const Digito& digito)
{
    const std::size_t posicao = digito.pesos.size();
    return numero[posicao] - '0' == digito.calculo(soma_ponderada(numero, digito.pesos));
}

bool confere(std::string_view numero, const Formato& formato)
{
    return numero.size() == formato.tamanho && so_digitos(numero)
           && tem_prefixo(numero, formato.prefixos) && confere_digito(numero, formato.dv1)
           && (!formato.dv2.calculo || confere_digito(numero, formato.dv2));
}

constexpr Digito kModulo11De8{decrescente(8), modulo11};

// The 9-digit shape shared by most states: 8 digits and one modulus 11 check digit.
constexpr Formato nove(std::string_view prefixos = {})
{
    return {9, prefixos, kModulo11De8};
}

constexpr Formato kAc[] = {{13, "01", {kPesosAcDf1, modulo11}, {kPesosAcDf2, modulo11}}};
constexpr Formato kAl[] = {nove("24")};
constexpr Formato kNove[] = {nove()};
constexpr Formato kDf[] = {{13, "07 08", {kPesosAcDf1, modulo11}, {kPesosAcDf2, modulo11}}};
constexpr Formato kMa[] = {nove("12")};
// 50 is the series opened after 28 ran out.
constexpr Formato kMs[] = {nove("28 50")};
constexpr Formato kMt[] = {{11, {}, {kPesosMt, modulo11}}};
// 75-79 are the series opened after 15.
constexpr Formato kPa[] = {nove("15 75 76 77 78 79")};
// e-Fisco (9 digits, two check digits) and the older 14-digit form still in use.
constexpr Formato kPe[] = {
    {9, {}, {decrescente(7), modulo11}, {decrescente(8), modulo11}},
    {14, {}, {kPesosPeAntigo, modulo11_menos_dez}},
};
constexpr Formato kPr[] = {{10, {}, {kPesosPr1, modulo11}, {kPesosPr2, modulo11}}};
constexpr Formato kRj[] = {{8, {}, {kPesosRj, modulo11}}};
constexpr Formato kRn[] = {nove("20"), {10, "20", {decrescente(9), modulo11}}};
// Only the 14-digit form in force since 08/2000; the older 9-digit numbers were all replaced.
constexpr Formato kRo[] = {{14, {}, {kPesosRo, modulo11_menos_dez}}};
constexpr Formato kRr[] = {{9, "24", {kPesosRr, resto9}}};
constexpr Formato kRs[] = {{10, {}, {kPesosRs, modulo11}}};
constexpr Formato kSp[] = {{12, {}, {kPesosSp1, resto11}, {kPesosSp2, resto11}}};

// The first digit (8-digit form) or the second (9-digit form) selects modulus 11
// for 6, 7 and 9 and modulus 10 otherwise. The last check digit is computed
// first and enters the sum of the other.
bool bahia(std::string_view numero)
{
    if ((numero.size() != 8 && numero.size() != 9) || !so_digitos(numero))
        return false;
    const std::size_t base = numero.size() - 2;
    const char seletor = numero[numero.size() == 8 ? 0 : 1];
    const Calculo calculo = (seletor == '6' || seletor == '7' || seletor == '9') ? modulo11 : modulo10;

    std::string digitos(numero.substr(0, base));
    const int dv2 = calculo(soma_ponderada(digitos, decrescente(base)));
    digitos += static_cast<char>('0' + dv2);
    const int dv1 = calculo(soma_ponderada(digitos, decrescente(base + 1)));
    return numero[base] - '0' == dv1 && numero[base + 1] - '0' == dv2;
}

// The sum starts from an offset that depends on the number's range, and a
// result of 11 maps to a digit of that range.
bool amapa(std::string_view numero)
{
    if (numero.size() != 9 || !so_digitos(numero) || !numero.starts_with("03"))
        return false;
    const auto base = numero.substr(0, 8);
    int inicial = 0;
    int se_onze = 0;
    if (base <= "03017000") {
        inicial = 5;
    } else if (base <= "03019022") {
        inicial = 9;
        se_onze = 1;
    }
    int dv = 11 - (inicial + soma_ponderada(base, decrescente(8))) % 11;
    if (dv == 10)
        dv = 0;
    else if (dv == 11)
        dv = se_onze;
    return numero[8] - '0' == dv;
}

// Remainder 1 gives 1 inside 10103105-10119997 and 0 elsewhere; 11094402 was
// issued with either check digit.
bool goias(std::string_view numero)
{
    if (numero.size() != 9 || !so_digitos(numero)
        || !tem_prefixo(numero, "10 11 20 21 22 23 24 25 26 27 28 29"))
        return false;
    const auto base = numero.substr(0, 8);
    const int dv = numero[8] - '0';
    if (base == "11094402")
        return dv == 0 || dv == 1;
    const int resto = soma_ponderada(base, decrescente(8)) % 11;
    if (resto == 0)
        return dv == 0;
    if (resto == 1)
        return dv == (base >= "10103105" && base <= "10119997" ? 1 : 0);
    return dv == 11 - resto;
}

// First check digit: the 11 leading digits with a 0 inserted after the
// municipality code, weighted 1, 2, 1, 2, ..., adding up the digits of each
// product, then completed to the next multiple of 10. Second: modulus 11.
bool minas_gerais(std::string_view numero)
{
    if (numero.size() != 13 || !so_digitos(numero))
        return false;
    std::string base(numero.substr(0, 3));
    base += '0';
    base += numero.substr(3, 8);
    int soma = 0;
    for (std::size_t i = 0; i < base.size(); ++i) {
        const int produto = (base[i] - '0') * (i % 2 == 0 ? 1 : 2);
        soma += produto / 10 + produto % 10;
    }
    return numero[11] - '0' == modulo10(soma) && confere_digito(numero, {kPesosMg2, modulo11});
}

// Shorter numbers are left-padded with zeros to 11 digits.
bool mato_grosso(std::string_view numero)
{
    if (numero.size() > kMt[0].tamanho)
        return false;
    std::string completo(kMt[0].tamanho - numero.size(), '0');
    completo += numero;
    return confere(completo, kMt[0]);
}

// Rural producers: "P", 8 digits, a check digit weighed like the first
// commercial one, then 3 digits.
bool sao_paulo_rural(std::string_view numero)
{
    if (numero.size() != 13 || numero[0] != 'P')
        return false;
    numero.remove_prefix(1);
    return so_digitos(numero) && confere_digito(numero, kSp[0].dv1);
}

// 11-digit form: digits 3-4 are a category (01, 02, 03, 99) left out of the
// check digit, which then follows the 9-digit form.
bool tocantins_onze(std::string_view numero)
{
    if (numero.size() != 11 || !so_digitos(numero))
        return false;
    const auto categoria = numero.substr(2, 2);
    if (categoria != "01" && categoria != "02" && categoria != "03" && categoria != "99")
        return false;
    std::string curto(numero.substr(0, 2));
    curto += numero.substr(4);
    return confere(curto, kNove[0]);
}

struct Estado {
    std::string_view uf;
    std::span<const Formato> formatos;            // valid in any of them
    bool (*propria)(std::string_view) = nullptr;  // the state's own rule, tried as well
};

constexpr Estado kEstados[] = {
    {"AC", kAc},
    {"AL", kAl},
    {"AM", kNove},
    {"AP", {}, amapa},
    {"BA", {}, bahia},
    {"CE", kNove},
    {"DF", kDf},
    {"ES", kNove},
    {"GO", {}, goias},
    {"MA", kMa},
    {"MG", {}, minas_gerais},
    {"MS", kMs},
    {"MT", {}, mato_grosso},
    {"PA", kPa},
    {"PB", kNove},
    {"PE", kPe},
    {"PI", kNove},
    {"PR", kPr},
    {"RJ", kRj},
    {"RN", kRn},
    {"RO", kRo},
    {"RR", kRr},
    {"RS", kRs},
    {"SC", kNove},
    {"SE", kNove},
    {"SP", kSp, sao_paulo_rural},
    {"TO", kNove, tocantins_onze},
};

}  // namespace

bool valida(std::string_view uf, std::string_view numero)
{
    // No registration is all zeros, yet most rules would accept it.
    if (numero.find_first_not_of('0') == std::string_view::npos)
        return false;
    const auto estado = std::find_if(std::begin(kEstados), std::end(kEstados),
                                     [uf](const Estado& e) { return e.uf == uf; });
    if (estado == std::end(kEstados))
        return false;
    return std::any_of(estado->formatos.begin(), estado->formatos.end(),
                       [numero](const Formato& f) { return confere(numero, f); })
           || (estado->propria && estado->propria(numero));
}

}  // namespace inscricao
