/*
 * Hands the command line to the application and returns its exit code.
 */
#include "Shell/Application.h"

int main(int argc, char** argv) { return tessary::Application::run(argc, argv); }
