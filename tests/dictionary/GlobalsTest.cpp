/*
 * Tests the global fields without a database: their conversions, and what one thread sees of
 * another's changes. Some globals, such as GLO.BODEGA, have one value for all threads, while
 * others, such as GLO.COPIA, keep a value for each thread that has used them.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "suite/dictionary/Globals.h"

namespace qarn1 {
namespace {

TEST(Globals, ConvertAndCutLikeAnyField) {
  GLO.BODEGA = "123";
  GLO.BODEGA_C = GLO.BODEGA;
  GLO.MBODEGA = GLO.BODEGA;
  // The field keeps fewer decimals than it is given: 2.499 and 1 make 3.5 and not 3.499.
  GLO.CANTIDAD = "2.499";
  GLO.CANTIDAD += 1;

  EXPECT_EQ(GLO.BODEGA_C.text(), "12");
  EXPECT_EQ(GLO.MBODEGA.text(), "12");
  EXPECT_EQ(GLO.CANTIDAD.number(), 3.5);
  EXPECT_EQ(KPW.FONTSIZE.text(), "0");
}

TEST(Globals, AnotherThreadChangesWhereTheUserIsButNotTheWorkInHand) {
  GLO.BODEGA = "01";
  GLO.COPIA = "ART";
  KPW.A_MOD = 0;
  PCTO.CCOSTO = "15";
  QPOCI.add();

  std::thread([] {
    EXPECT_EQ(GLO.COPIA.text(), "ART");
    EXPECT_TRUE(PCTO.CCOSTO.isBlank());
    EXPECT_TRUE(QPOCI.empty());
    GLO.BODEGA = "02";
    GLO.COPIA = "LIP";
    KPW.A_MOD = 1;
  }).join();

  EXPECT_EQ(GLO.BODEGA.text(), "02");
  EXPECT_EQ(GLO.COPIA.text(), "ART");
  EXPECT_EQ(KPW.A_MOD.integer(), 0);
  // A new thread starts from the value last written by any thread, here "LIP", although this
  // thread goes on reading its own "ART".
  std::thread([] { EXPECT_EQ(GLO.COPIA.text(), "LIP"); }).join();
}

TEST(Globals, ThreadsWritingAtOnceSeeWholeValues) {
  std::vector<std::jthread> threads;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    threads.emplace_back([own = std::string(100, letter)] {
      for (int round = 0; round < 2000; ++round) {
        GLO.EMPRESA = own;
        GLO.STRING = own;
        const std::string shared = GLO.EMPRESA.text();
        // Any of the four letters may be found here, since the threads share the field, but a
        // mixture would mean that a value was read half written.
        ASSERT_EQ(shared, std::string(100, shared.front()));
        ASSERT_EQ(GLO.STRING.text(), own);
      }
    });
  }
}

}  // namespace
}  // namespace qarn1
