/*
 * Gets a page's pixels by running an external program: the PDF goes into a temporary file, mutool
 * or pdftoppm is spawned on it, and the binary PPM it leaves is read back. The header is then
 * parsed and the remaining bytes become the raster, which at() indexes from the bottom edge.
 * Failures surface as exceptions.
 */
#include "support/render.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace fixture {

namespace {

// The file is created on disk, empty, and not just named, so whoever asks for a path also has to
// remove it.
std::string temp_path(const char* suffix) {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/render-XXXXXX" + suffix;
  // The suffix length tells mkstemps where the six X's end; it overwrites them in place.
  int fd = mkstemps(path.data(), static_cast<int>(std::string(suffix).size()));
  if (fd < 0) throw std::runtime_error("mkstemps");
  close(fd);
  return path;
}

void write_file(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary);
  out << data;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

Rgb Raster::at(int x, int y) const {
  // Rows are stored top first: with height 792, y = 0 reads row 791. A y outside the page gives a
  // row outside it too, so checking row covers y.
  int row = height - 1 - y;
  if (x < 0 || x >= width || row < 0 || row >= height) throw std::out_of_range("pixel");
  // Three bytes a pixel: width 10, row 2, x 3 gives (20 + 3) * 3 = 69.
  size_t at = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return {static_cast<uint8_t>(rgb[at]), static_cast<uint8_t>(rgb[at + 1]),
          static_cast<uint8_t>(rgb[at + 2])};
}

Raster render(const std::string& pdf, int page, Renderer renderer) {
  std::string input = temp_path(".pdf"), output = temp_path(".pnm");
  write_file(input, pdf);
  std::string page_text = std::to_string(page);
  const bool poppler = renderer == Renderer::poppler;
  // pdftoppm names its output after a root and the page; -singlefile keeps the root alone.
  std::string root = output.substr(0, output.size() - 4);
  std::vector<std::string> args =
      poppler ? std::vector<std::string>{"pdftoppm", "-q",        "-r",          "72",  "-aa",
                                         "no",       "-aaVector", "no",          "-f",  page_text,
                                         "-l",       page_text,   "-singlefile", input, root}
              : std::vector<std::string>{"mutool", "draw", "-q", "-r",   "72",  "-A",     "0",
                                         "-c",     "rgb",  "-o", output, input, page_text};
  // pdftoppm adds its own extension, so the .pnm made by temp_path stays empty and is removed
  // separately below.
  if (poppler) output = root + ".ppm";
  const char* program = poppler ? "pdftoppm" : "mutool";
  std::vector<char*> argv;
  // These pointers reach into args, which must stay unchanged until the spawn.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  // Reading and removing come before the status check, so a failed run leaves no files behind. A
  // missing output reads as an empty string.
  std::string image = read_file(output);
  std::remove(input.c_str());
  std::remove(output.c_str());
  std::remove((root + ".pnm").c_str());
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(std::string(program) + " failed");

  Raster raster;
  std::istringstream header(image);
  std::string magic;
  int max = 0;
  header >> magic >> raster.width >> raster.height >> max;
  if (magic != "P6" || max != 255) throw std::runtime_error("unexpected image from renderer");
  // One whitespace byte parts header from pixels. In "P6\n2 1\n255\n" extraction stops at 10, so
  // pixels start at 11.
  size_t start = static_cast<size_t>(header.tellg()) + 1;
  raster.rgb = image.substr(start);
  if (raster.rgb.size() != static_cast<size_t>(raster.width) * raster.height * 3)
    throw std::runtime_error("short image from renderer");
  return raster;
}

}  // namespace fixture
