#pragma once

// Registers the EFD writers of layouts 017 and 018 with the settlement's file generation.

namespace efd {

void registraEscritoresLayout017_018();

}
