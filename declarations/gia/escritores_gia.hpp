#pragma once

// Registers the GIA writers with the settlement: kinds "GIA" and "GIA0210".

namespace declaracoes::gia {

void registraEscritoresGia();

}
