/*
 * Thin entry point that hands the arguments after the program name to EncodeSettingMain and
 * returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "disc_tools.h"

int main(int argc, char** argv) {
  return disc_tools::EncodeSettingMain(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
}
