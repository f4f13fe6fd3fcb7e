// Where the programs find the atlas: beside themselves, then in the share/orbisca folder of the
// tree they stand in (an installed, unpacked or moved tree), and only then the build's own copy.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "services/atlas/atlas.h"

namespace {

namespace fs = std::filesystem;

void touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "atlas";
}

TEST(AtlasFile, TheProgramsOwnTreeComesBeforeTheBuildsCopy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path tree = dir.path().toStdString();
  const fs::path bin = tree / "usr" / "bin";
  fs::create_directories(bin);
  const fs::path shared = tree / "usr" / "share" / "orbisca" / "orbisca-atlas.sqlite";
  const fs::path beside = bin / "orbisca-atlas.sqlite";

  // Nothing in the tree: the build's copy, which this build has made.
  EXPECT_EQ(services::findAtlasFile(bin.string()), ORBISCA_ATLAS_FILE);
  touch(shared);
  EXPECT_TRUE(fs::equivalent(services::findAtlasFile(bin.string()), shared));
  touch(beside);
  EXPECT_TRUE(fs::equivalent(services::findAtlasFile(bin.string()), beside));
}

}  // namespace
