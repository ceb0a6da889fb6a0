// The salts' data: the copper sulphate table, the two straight-line laws and
// the moles the boxes show. Source and basis in salts.h.
#include "model/salts.h"

#include <iterator>

#include "common/numbers.h"
#include "model/texts.h"

namespace {

// CuSO4·5H2O that saturates a litre of water, in grams: ten times the school
// table's grams per 100 g of water.
struct TablePoint {
    int celsius;
    double grams;
};
constexpr TablePoint kCopperTable[] = {
    {0, 231}, {10, 275}, {20, 320}, {30, 378}, {40, 446}, {60, 618}, {80, 838}, {100, 1140},
};

double CopperGrams(int T) {
    const TablePoint* p = std::begin(kCopperTable);
    const TablePoint* last = std::end(kCopperTable) - 1;
    if (T <= p->celsius) return p->grams;
    if (T >= last->celsius) return last->grams;
    while (p[1].celsius < T) ++p;
    const TablePoint a = p[0], b = p[1];
    return a.grams + (b.grams - a.grams) * (T - a.celsius) / (b.celsius - a.celsius);
}

// Each slope is the difference of the two end values as a 64-bit result, so
// the laws reach their end values only up to that difference's rounding.
constexpr double kSaltMolRise = 6.6 - 6.2;
constexpr double kNitrateMolRiseLow = 6.2 - 2.8;
constexpr double kNitrateMolRiseHigh = 13.8 - 6.2;
static_assert(kSaltMolRise == 0.39999999999999947);
static_assert(kNitrateMolRiseLow == 3.4000000000000004);
static_assert(kNitrateMolRiseHigh == 7.6000000000000005);

}  // namespace

SaltSolubility SaltSolubilityAt(int16_t salt, int T) {
    const double t = T;
    SaltSolubility s;
    switch (salt) {
        case 1:  // copper sulphate pentahydrate: the table
            s.grams = CopperGrams(T);
            s.ruleMol = s.grams / kMolarMass[1];
            break;
        case 2:  // sodium chloride
            s.grams = 24.0 / 50 * (t - 20) + 360;
            s.ruleMol = kSaltMolRise / 50 * (t - 20) + 6.2;
            break;
        case 3:  // potassium nitrate: a steeper law above 40 degrees
            if (T <= 40) {
                s.grams = (t - 20) * 17.5 + 280;
                s.ruleMol = kNitrateMolRiseLow / 20 * (t - 20) + 2.8;
            } else {
                s.grams = 770.0 / 30 * (t - 40) + 630;
                s.ruleMol = kNitrateMolRiseHigh / 30 * (t - 40) + 6.2;
            }
            break;
        default:
            return {};
    }
    // The mol box divides what the grams box shows.
    s.mol = num::Round0(s.grams) / kMolarMass[salt];
    return s;
}

const char* SaltShortName(int16_t salt) {
    constexpr const char* kShort[] = {"", texts::kSaltShortA, texts::kSaltShortB,
                                      texts::kSaltShortC};
    return kShort[salt >= 1 && salt <= 3 ? salt : 0];
}

const char* SaltFullName(int16_t salt) {
    constexpr const char* kFull[] = {"", texts::kSaltFullA, texts::kSaltFullB, texts::kSaltFullC};
    return kFull[salt >= 1 && salt <= 3 ? salt : 0];
}
