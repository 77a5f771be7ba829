#include "generated_code.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// A file that keeps its time stamp recompiles nothing.
void writeIfChanged(const std::filesystem::path& path, const std::string& content) {
    std::ostringstream present;
    present << std::ifstream(path, std::ios::binary).rdbuf();
    if (present.str() == content)
        return;
    if (!(std::ofstream(path, std::ios::binary) << content << std::flush))
        throw std::runtime_error("Cannot write " + path.string() + "\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: textgen TRANSLATIONS_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const Catalogue catalogue = readCatalogue(argv[1]);
        const std::filesystem::path output = argv[2];
        create_directories(output);
        writeIfChanged(output / "text_accessors.inc", accessorDeclarations(catalogue.front()));
        writeIfChanged(output / "text_accessors.cpp", accessorDefinitions(catalogue.front()));
        writeIfChanged(output / "text_table.cpp", tableDefinition(catalogue));
    } catch (const std::exception& error) {
        std::cerr << error.what();
        return 1;
    }
}
