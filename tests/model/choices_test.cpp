// What the pupil may choose next: the menus' enabled and checked states, the
// freeze item's caption and the controls that come and go, after sequences of
// choices made as the pupil makes them (each one only when it is reachable).
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "experiment_fixture.h"

namespace {

void collect(const std::vector<MenuItem>& items, std::string& off, std::string& ticked) {
    for (const MenuItem& m : items) {
        if (!m.enabled) off += " " + m.name;
        if (m.checked) ticked += " " + m.name;
        collect(m.children, off, ticked);
    }
}

struct Case {
    /// Menu items ("Item*N": N times), "press Button", "tick N", "wait S" (S seconds pass),
    /// "bar T" (the temperature bar), "land" (until no crystal falls), "settle" (until the salt
    /// rests).
    const char* steps;
    const char* off;     ///< the disabled items of the whole bar
    const char* ticked;  ///< the checked ones
    const char* rest;    ///< the freeze item, the timer, the controls that come and go
};

void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.steps << '"'; }

// clang-format off
const Case kCases[] = {
    {"",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSTemp DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | intro | "},
    {"MesclaESolid1",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid2 MesclaS2Sol",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Sol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid12 MesclaS1Sol MesclaS2Sol MesclaS2Insol",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Sol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid12 MesclaS1Sol MesclaDSolid",
     " AccionsAgitar mnuEines MesclaESolid MesclaS1 MesclaS2 MesclaDSolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Sol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 MesclaS1Sol MesclaDSolid tick 300",
     " mnuEines MesclaESolid MesclaS1 MesclaS2 MesclaDSolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Sol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid2 MesclaDSolid tick 300 AccionsAgitar tick 2",
     " mnuEines MesclaESolid MesclaS1 MesclaS2 MesclaDSolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 40 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid2 MesclaDSolid tick 300 AccionsAgitar tick 2 wait 6 tick 1",
     " mnuEines MesclaESolid MesclaS1 MesclaS2 MesclaDSolid mnuDSaturades DSTemp",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 40 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid12 MesclaS2Sol MesclaDSolid tick 100 AccionsInici",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSTemp DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 40 | bar-on | 20 20  | intro | "},
    {"MesclaESolid12 MesclaS2Sol AccionsInici MesclaESolid2",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"AccionsCongelar",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSTemp DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Descongelar Imatge | stopped 20 | bar-on | 20 20  | intro | "},
    {"AccionsCongelar AccionsCongelar",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSTemp DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar Imatge | running 20 | bar-on | 20 20  | intro | "},
    {"AccionsCongelar AccionsCongelar AccionsCongelar AccionsMarcar",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSTemp DSAfegir FinMesures",
     " AccionsMarcar MesclaS1Insol MesclaS2Insol",
     "Descongelar Imatge | stopped 20 | bar-on | 20 20  | intro | "},
    {"MesclaESolid1 EinesCrono AccionsMarcar AccionsMarcar",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | picCrono bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 EinesPsolidA",
     " AccionsAgitar EinesPsolidA MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " EinesPsolidA MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 EinesPsolidA EinesPsolidA EinesPsolidD",
     " AccionsAgitar EinesPsolidD MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " EinesPsolidD MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 EinesPsolidD EinesPsolidD",
     " AccionsAgitar EinesPsolidD MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 EinesDiamAfAu*11",
     " AccionsAgitar EinesDiamAfAu MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"DSTipusA EinesDiamAfDi*11 EinesDiamAfAu",
     " AccionsAgitar EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Sulfat de coure(II)"},
    {"DSTipusB",
     " AccionsAgitar EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Clorur de sodi (sal comuna)"},
    {"DSTipusA DSTemp bar 35",
     " AccionsAgitar EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat lblTemp lblTempMin lblTempMax txtTemp VScrollTemp bar-on | 35 35 35 | saturated | Sulfat de coure(II)"},
    {"DSTipusC DSTemp bar 50 DSAfegir",
     " AccionsAgitar mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat lblTemp lblTempMin lblTempMax txtTemp VScrollTemp bar-on | 50 50 50 | saturated | Nitrat de potassi"},
    {"DSTipusC DSAfegir tick 60",
     " AccionsAgitar mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Nitrat de potassi"},
    {"DSTipusA DSAfegir settle",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Sulfat de coure(II)"},
    {"DSTipusA DSAfegir land AccionsAgitar",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Sulfat de coure(II)"},
    {"DSTipusA DSAfegir land AccionsAgitar tick 1 wait 6 tick 1",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Sulfat de coure(II)"},
    {"DSTipusB DSAfegir land AccionsAgitar settle",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Clorur de sodi (sal comuna)"},
    {"DSTipusB DSAfegir land AccionsAgitar tick 1 wait 6 settle DSAfegir land",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Clorur de sodi (sal comuna)"},
    {"MesclaESolid12 MesclaS1Sol MesclaS2Sol MesclaDSolid land",
     " mnuEines MesclaESolid MesclaS1 MesclaS2 MesclaDSolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Sol MesclaS2Sol",
     "Congelar imatge | running 40 | bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 MesclaDSolid land AccionsInici DSTipusA DSAfegir",
     " AccionsAgitar mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 40 | frSolubilitat bar-on | 20 20 20 | saturated | Sulfat de coure(II)"},
    {"DSTipusA DSAfegir settle AccionsAgitar tick 1 wait 6 tick 1",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Sulfat de coure(II)"},
    {"DSTipusC DSAfegir settle DSAfegir settle DSAfegir settle DSAfegir settle DSAfegir settle",
     " mnuEines EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Nitrat de potassi"},
    {"DSTipusA DSTemp AccionsInici",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20 20 | intro | "},
    {"DSTipusA DSTemp AccionsInici DSTemp",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | lblTemp lblTempMin lblTempMax txtTemp VScrollTemp bar-on | 20 20 20 | intro | "},
    {"DSTipusA DSTemp bar 60 DSAfegir settle AccionsInici DSTipusB",
     " AccionsAgitar EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat bar-on | 20 20 20 | saturated | Clorur de sodi (sal comuna)"},
    {"DSTipusB AccionsInici MesclaESolid12 MesclaS1Sol",
     " AccionsAgitar MesclaESolid mnuDSaturades DSAfegir",
     " MesclaS1Sol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20 20 | mixtures | "},
    {"MesclaESolid1 EinesCrono press cmdIniciCrono",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | picCrono bar-on counting | 20 20  | mixtures | "},
    {"MesclaESolid1 EinesCrono press cmdIniciCrono press cmdIniciCrono",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | picCrono bar-on | 20 20  | mixtures | "},
    {"MesclaESolid1 EinesCrono press cmdIniciCrono press cmdTancarCrono",
     " AccionsAgitar MesclaESolid mnuDSaturades DSTemp DSAfegir",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20  | mixtures | "},
    {"DSTipusA DSTemp bar 35 AccionsInici",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20 20 | intro | "},
    {"DSTipusA DSTemp AccionsInici DSTemp bar 45 DSTipusB",
     " AccionsAgitar EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat lblTemp lblTempMin lblTempMax txtTemp VScrollTemp bar-on | 20 20 20 | saturated | Clorur de sodi (sal comuna)"},
    {"DSTipusB DSTemp bar 45 bar 45 AccionsInici AccionsInici",
     " AccionsAgitar mnuEines MesclaSolubilitat MesclaDSolid DSAfegir FinMesures",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | bar-on | 20 20 20 | intro | "},
    {"MesclaESolid1 AccionsInici DSTipusC DSTemp",
     " AccionsAgitar EinesPsolid mnuMD MesclaSolubilitat MesclaDSolid DSTipus",
     " MesclaS1Insol MesclaS2Insol",
     "Congelar imatge | running 20 | frSolubilitat lblTemp lblTempMin lblTempMax txtTemp VScrollTemp bar-on | 20 20 20 | saturated | Nitrat de potassi"},
};
// clang-format on

class ChoicesTest : public ExperimentTest, public ::testing::WithParamInterface<Case> {
  protected:
    void Run(const std::string& steps) {
        std::istringstream in(steps);
        for (std::string w; in >> w;) {
            if (w == "tick") {
                int n = 0;
                in >> n;
                Ticks(n);
            } else if (w == "wait") {
                double s = 0;
                in >> s;
                port.sinceStart += s;
            } else if (w == "bar") {
                int t = 0;
                in >> t;
                m.SetScrollTemp(t);
            } else if (w == "press") {
                in >> w;
                ASSERT_TRUE(m.onButton(w)) << w;
            } else if (w == "land") {
                TicksUntil([&] {
                    return !m.world.Solid1.falling && !m.world.Solid2.falling &&
                           !m.world.solution.crystal.falling;
                });
            } else if (w == "settle") {
                TicksUntil([&] {
                    return !m.world.solution.crystal.falling &&
                           !m.world.solution.crystal.dissolving;
                });
            } else {
                // "Item*N" chooses it N times.
                const std::size_t star = w.find('*');
                const int times = star == std::string::npos ? 1 : std::stoi(w.substr(star + 1));
                for (int k = 0; k < times; ++k) ASSERT_TRUE(m.onMenu(w.substr(0, star))) << w;
            }
        }
    }
    std::string Rest() const {
        std::string r = m.menu(MenuId::AccionsCongelar).caption;
        r += m.tmrRellotge.enabled ? " | running " : " | stopped ";
        r += std::to_string(m.tmrRellotge.interval) + " |";
        using enum ControlId;
        for (ControlId id :
             {frSolubilitat, lblTemp, lblTempMin, lblTempMax, txtTemp, VScrollTemp, picCrono})
            if (m.ctl(id).visible) r += std::string(" ") + nameOf(id);
        if (m.ctl(VScrollTemp).enabled) r += " bar-on";
        if (m.ctl(txtTemp).enabled) r += " box-on";
        if (m.Crono.enabled) r += " counting";
        r += " | " + std::to_string(m.world.solution.temperature) + " " +
             std::to_string(m.ctl(VScrollTemp).value) + " " + m.ctl(txtTemp).text;
        const std::string& text = m.ctl(lblPropietats).text;
        r += text == m.TextIntro       ? " | intro"
             : text == m.TextMixtures  ? " | mixtures"
             : text == m.TextSaturated ? " | saturated"
                                       : " | ?";
        return r + " | " + m.ctl(lblDSTipus).text;
    }
};

TEST_P(ChoicesTest, LeaveTheseMenusAndControls) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Run(c.steps));
    std::string off, ticked;
    collect(m.menus, off, ticked);
    EXPECT_EQ(off, c.off);
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(Rest(), c.rest);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ChoicesTest, ::testing::ValuesIn(kCases));

}  // namespace
