#pragma once
// The three salts of the saturated solutions: their molar masses and their
// solubility per litre of water at each whole degree from 20 to 70 °C.
//
// Copper sulphate is the blue pentahydrate CuSO4·5H2O, the solid a school
// laboratory keeps. Its solubility comes from the standard school table of
// the pentahydrate's aqueous solubility (grams of CuSO4·5H2O that saturate
// 100 g of water): 23.1, 27.5, 32, 37.8, 44.6, 61.8, 83.8 and 114 g at 0, 10,
// 20, 30, 40, 60, 80 and 100 °C. Basis: grams of the pentahydrate per litre
// (1000 g) of water, so ten times the table; the whole degrees between two
// table temperatures are interpolated on a straight line. Handbooks give the
// anhydrous salt (about 201 g of CuSO4 per litre of water at 20 °C, 404 at
// 60 °C); the pentahydrate's grams are more, as they carry its water of
// crystallisation.
//
// Sodium chloride and potassium nitrate keep the program's straight-line
// laws (potassium nitrate: two lines meeting at 40 °C), which lie within
// about 10 % of the handbook values. For potassium nitrate (the anhydrous
// salt; it has no hydrate) the documents compare them with the table of
// solubilities of inorganic compounds in water of Perry's Chemical
// Engineers' Handbook: 31.6, 63.9, 110 and 138 g of KNO3 that saturate
// 100 g of water at 20, 40, 60 and 70 °C, that is 316, 639, 1100 and 1380 g
// per litre of water, against the laws' 280, 630, 1143.3 and 1400.
//
// Moles: the boxes show the grams box's whole grams divided by the molar
// mass. The particle rule of the experiment reads its own moles: copper
// sulphate's unrounded grams over the molar mass, and the other two salts'
// straight-line laws of moles, which keep the dissolved particles as they
// were.
#include <cstdint>

/// Molar masses in g/mol: 1 CuSO4·5H2O, 2 NaCl, 3 KNO3; 0 for no salt.
inline constexpr double kMolarMass[4] = {0, 249.69, 58.44, 101.10};

/// A salt's solubility at T degrees, per litre of water, in 64 bits.
struct SaltSolubility {
    double grams = 0;    ///< g per litre of water
    double mol = 0;      ///< the grams box's whole grams over the molar mass
    double ruleMol = 0;  ///< the moles the particle rule reads
};

/// Salt 1 copper sulphate pentahydrate, 2 sodium chloride, 3 potassium
/// nitrate; T a whole degree, 20..70 (the copper sulphate table is held at its
/// ends outside 0..100). Any other salt has no solubility.
SaltSolubility SaltSolubilityAt(int16_t salt, int T);

/// The salt's short name ("Sulfat de coure(II)"), where a longer one has no
/// room; "" for no salt.
const char* SaltShortName(int16_t salt);
/// The salt's whole name ("Sulfat de coure(II) pentahidratat"), where there
/// is room for it; "" for no salt.
const char* SaltFullName(int16_t salt);
