#pragma once

// The demo road, run once for the whole test process through the host's scripted mode on a
// database of the demo company: its output folder, what the host printed and its exit status.

#include <filesystem>
#include <string>

namespace efdtest {

struct DemoRoad {
    std::filesystem::path folder;
    std::string output;
    int status = -1;
};

const DemoRoad& demoRoad();

}
