"""ASCII upper bodies of humanoid enemies (facing right) and their colours.
Legs come from the heroes' poses: P/p/q legs, F/f/g feet."""

BONE = {"W": "f2ecd8", "w": "c8c0a6", "G": "8a8270", "k": "2a1c24", "e": "ff4838",
        "P": "e8e0c8", "p": "b8b098", "q": "807860", "F": "e8e0c8", "f": "b8b098", "g": "807860",
        "M": "c0b8a8", "m": "8a7a68", "r": "9a5a34", "L": "7a5030"}

SKELETON = [
    "....................",
    "......wWWWw.........",
    ".....wWWWWWw........",
    "....wWWWWWWWw.......",
    "....wWWWkkWkk.......",
    "....wWWWkeWke.......",
    "....GwWWWWWWw.......",
    ".....GwWkWkWw.......",
    "......GwWWWw....M...",
    "........ww.....Mm...",
    "......wWWWWw..Mm....",
    ".....wGWGWGw.Mm.....",
    "....w.wWWWWwWr......",
    "....w..GwGwGW.......",
    "....W...WWW.........",
    "........WwWw........",
    ".......wW..Ww.......",
]

ORC = {"S": "8cc05a", "s": "5e9a40", "z": "3e6a30", "e": "ffe040", "T": "fff4e0",
       "A": "8a6a48", "a": "644a30", "b": "42301e", "M": "c8d0dc", "m": "8a94a8", "n": "5a6478",
       "L": "6e4a2c", "l": "4a3020", "P": "5a4a38", "p": "443628", "q": "2e241a",
       "F": "4a3020", "f": "36241a", "g": "22160e", "k": "1a1020", "Y": "d8a040"}

ORC_UP = [
    "....................",
    "......zssss.........",
    ".....zsSSSSs........",
    "....zsSSSSSSs.......",
    "...zssSSkkSkks......",
    "...zssSSSeSSes......",
    "...zzsSSSSSSSs......",
    "....zzsSTSSTs.......",
    ".....zzsssss.....M..",
    "...aaAAAAAAAa...MMm.",
    "..aAAAaaAAAAAa.MMmn.",
    "..aAaaAAMMAAAaSSmn..",
    "..zsSaAAMMAAasSSs...",
    "..zsS.aAAAAAa.L.....",
    "...zs.aAAAAAa.......",
    "......lLLYLLl.......",
    "......aAAaAAa.......",
]

GOBLIN = {"S": "a4d05a", "s": "74a844", "z": "4a7a34", "e": "ff3030",
          "A": "a05a3a", "a": "78402a", "b": "50281c", "M": "d0d8e0", "m": "8a94a8",
          "L": "6e4a2c", "l": "4a3020", "P": "6a5440", "p": "4e3e30", "q": "342a20",
          "F": "4a3020", "f": "36241a", "g": "22160e", "k": "1a1020"}

GOBLIN_UP = [
    "................",
    "..z.....sS.....",
    "..zs..sSSSSs...",
    "...zssSSSSSSs..",
    "....zsSSkSSkS..",
    "....zsSSeSSeSS.",
    ".....zsSSSSSs..",
    "......zssskk...",
    "......aAAAa..M.",
    ".....aAAAAASSm.",
    ".....aAaAAa.m..",
    "......lLLLl....",
]

ZOMBIE = {"S": "a8b890", "s": "7a8c68", "z": "526048", "e": "f0f060", "k": "1a1020",
          "A": "6a6a8a", "a": "4a4a66", "b": "323248", "C": "8a3030",
          "L": "5a4a3a", "l": "3e3228", "P": "5a5a70", "p": "404052", "q": "2a2a38",
          "F": "4e4a40", "f": "36322c", "g": "22201c"}

ZOMBIE_UP = [
    "....................",
    ".......zsss.........",
    "......zsSSSs........",
    ".....zsSSSSSs.......",
    ".....zsSkkSkk.......",
    ".....zsSSeSSe.......",
    "......zsSSSSs.......",
    "......zsCsCsSs......",
    ".......zssss........",
    ".....aAAAAAAsSSSSs..",
    "....aAAaAAAAazsssz..",
    "....aA.aAAAAa.......",
    "....zs.aAAaAa.......",
    "....zs.aA.aAa.......",
    ".......aAAAAa.......",
    ".......lLLLLl.......",
    ".......aAaAAa.......",
]

BANDIT = {"S": "e8b088", "s": "c08060", "z": "8a5040", "e": "1a1020", "k": "1a1020",
          "H": "4a3a30", "h": "30261e",
          "C": "8a2a2a", "c": "601c20", "d": "3e1218",
          "A": "7a6a50", "a": "5a4c38", "b": "3c3224",
          "M": "d8dee8", "m": "9aa4b4", "n": "5e687a", "L": "7a5030", "l": "54361e",
          "P": "4a4050", "p": "36303c", "q": "24202a", "F": "5a3a24", "f": "40281a", "g": "2a1a10"}

BANDIT_UP = [
    "....................",
    "......dcccd.........",
    ".....dcCCCCc........",
    "....dcCCCCCCc.......",
    "....dcccSSSSs.......",
    "....dhhsSkSSk.......",
    "....dhhsSSSSs.......",
    ".....dcCCCCCC.......",
    "......dcccccc...Mm..",
    "....aaAAAAAAa..MMmn.",
    "...aAAAaAAAAAa.MmMn.",
    "...aAaaAAAAAAaSLmn..",
    "...sSaaAAAAAaSSL....",
    "...sS.aAAAAAa..L....",
    "......aAAAAAa..L....",
    "......lLLMLLl.......",
    "......aAAaAAa.......",
]

ASSASSIN = {"S": "d8a878", "s": "a87a58", "z": "6e4a38", "e": "ffe040", "k": "10100c",
            "A": "4a6a3a", "a": "324a28", "b": "1e301a",
            "C": "b83a2e", "c": "80261e",
            "M": "e8eef4", "m": "a8b4c4", "n": "66728a", "L": "4a3a28", "l": "30261a",
            "P": "324a28", "p": "24361e", "q": "162212", "F": "2a2a22", "f": "1e1e18", "g": "121210"}

ASSASSIN_UP = [
    "....................",
    "......aaAAa.........",
    ".....aAAAAAa........",
    "....aAAAAAAAa.......",
    "....aAAaakkkk.......",
    "....aAAakekke.......",
    "....aaAbbbbbb.......",
    ".....aabbbbbb.......",
    "..CC..aabbbb........",
    ".Cc..aAAAAAAa.......",
    "Cc..aAAaAAAAAa......",
    "c...aAaaAAAAAaSSMM..",
    "....sSaaAAAAa...mM..",
    "...MSS.aAAAAa....m..",
    "..Mm...aAAAAa.......",
    "......lLLCLLl.......",
    "......aAAaAAa.......",
]

COMMANDER = {"S": "8cc05a", "s": "5e9a40", "z": "3e6a30", "e": "ff3838", "T": "fff4e0",
             "k": "1a1020",
             "M": "d0d8e4", "m": "8c98ac", "n": "56607a",
             "C": "d83a3a", "c": "9a2430", "d": "5e1624",
             "Y": "f8d870", "y": "c08a32",
             "L": "7a5030", "l": "54361e",
             "A": "8c98ac", "a": "5e687e", "b": "3e465a",
             "P": "5e687e", "p": "444c60", "q": "2e3444", "F": "56607a", "f": "3e465a", "g": "262c3a"}

COMMANDER_UP = [
    "...Cc...............",
    "...CCCc.............",
    "...CCCCc............",
    "...CCCc.nMMMn.......",
    "...Cc..nMmmmmn......",
    "...l..nMmmmmmmn.....",
    "...l..nMsSSkSSk.....",
    "...l..nmsSSeSSe.....",
    "...l..nnsSSSSSs.....",
    "...l...zsSTSSTs.....",
    "...l.MMzzsssss......",
    "...lMMmmCCCCCmMM....",
    "...lMmmCCYYCCmmMm...",
    "...lnmmCCYYCCmmSs...",
    "...l.nnCCCCCCnSSY...",
    "...l...CCCCCC..yYy..",
    "...l...lLLYLLl.Yy...",
    "...l...aAAaAAa......",
]
