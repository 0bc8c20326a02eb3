// Sprite rectangles of the Zombies sheet, by sprite index: (x0, y0) top-left, (x1, y1)
// bottom-right, in pixels. A rectangle's size is the part's size in world units; entries
// without a rectangle are never drawn. Sprites 115 and 116 (the far hand and forearm) lie in
// the corner that the Plants sheet keeps free, since the Chomper shows them from that image.
#include "media/Assets.h"

const SpriteRect kZombieSpriteRects[212] = {
    {611, 653, 673, 720},     // 0 bucket
    {490, 0, 552, 67},        // 1 bucket dented
    {556, 0, 618, 67},        // 2 bucket battered
    {858, 0, 902, 50},        // 3 cone
    {906, 0, 950, 50},        // 4 cone cracked
    {954, 0, 998, 50},        // 5 cone broken
    {0, 0, 0, 0},             // 6
    {0, 0, 0, 0},             // 7
    {0, 0, 0, 0},             // 8
    {0, 0, 0, 0},             // 9
    {0, 0, 0, 0},             // 10
    {0, 0, 0, 0},             // 11
    {0, 0, 0, 0},             // 12
    {0, 0, 0, 0},             // 13
    {0, 0, 0, 0},             // 14
    {0, 0, 0, 0},             // 15
    {0, 0, 0, 0},             // 16
    {0, 0, 0, 0},             // 17
    {0, 0, 0, 0},             // 18
    {0, 0, 0, 0},             // 19
    {0, 0, 0, 0},             // 20
    {0, 0, 0, 0},             // 21
    {0, 0, 0, 0},             // 22
    {0, 0, 0, 0},             // 23
    {0, 0, 0, 0},             // 24
    {0, 0, 0, 0},             // 25
    {0, 0, 0, 0},             // 26
    {0, 0, 0, 0},             // 27
    {0, 0, 0, 0},             // 28
    {0, 0, 0, 0},             // 29
    {0, 0, 0, 0},             // 30
    {0, 0, 0, 0},             // 31
    {0, 0, 0, 0},             // 32
    {0, 0, 0, 0},             // 33
    {0, 0, 0, 0},             // 34
    {0, 0, 0, 0},             // 35
    {0, 0, 0, 0},             // 36
    {0, 0, 0, 0},             // 37
    {0, 0, 0, 0},             // 38
    {0, 0, 0, 0},             // 39
    {0, 0, 0, 0},             // 40
    {0, 0, 0, 0},             // 41
    {0, 0, 0, 0},             // 42
    {0, 0, 0, 0},             // 43
    {0, 0, 0, 0},             // 44
    {0, 0, 0, 0},             // 45
    {0, 0, 0, 0},             // 46
    {0, 0, 0, 0},             // 47
    {0, 0, 0, 0},             // 48
    {0, 0, 0, 0},             // 49
    {0, 0, 0, 0},             // 50
    {0, 0, 0, 0},             // 51
    {0, 0, 0, 0},             // 52
    {0, 0, 0, 0},             // 53
    {0, 0, 0, 0},             // 54
    {0, 0, 0, 0},             // 55
    {0, 0, 0, 0},             // 56
    {0, 0, 0, 0},             // 57
    {0, 0, 0, 0},             // 58
    {348, 189, 361, 202},     // 59 newspaper eye
    {673, 108, 717, 140},     // 60 flag
    {721, 108, 765, 140},     // 61 flag torn
    {488, 157, 500, 183},     // 62 flag forearm
    {622, 0, 646, 66},        // 63 flag pole with fist
    {520, 108, 562, 144},     // 64 football head
    {1036, 0, 1086, 46},      // 65 helmet
    {1090, 0, 1140, 46},      // 66 helmet cracked
    {1144, 0, 1194, 46},      // 67 helmet broken
    {0, 0, 0, 0},             // 68
    {0, 0, 0, 0},             // 69
    {1125, 157, 1156, 175},   // 70 football far hand
    {256, 189, 284, 204},     // 71 football far forearm
    {0, 157, 20, 185},        // 72 football far upper arm
    {24, 157, 44, 185},       // 73 football far upper arm stump
    {165, 220, 195, 246},     // 74 football far foot
    {757, 157, 775, 179},     // 75 football far shin
    {48, 157, 68, 185},       // 76 football far thigh
    {769, 108, 813, 140},     // 77 football hips
    {0, 0, 0, 0},             // 78
    {237, 220, 277, 246},     // 79 football near hand
    {166, 189, 196, 205},     // 80 football near forearm
    {1091, 108, 1109, 138},   // 81 football near upper arm
    {199, 220, 233, 249},     // 82 football near foot
    {574, 157, 592, 181},     // 83 football near shin
    {849, 108, 871, 140},     // 84 football near thigh
    {268, 108, 356, 144},     // 85 football shoulders
    {36, 108, 116, 152},      // 86 football body
    {611, 108, 653, 142},     // 87 football near shoulder pad
    {0, 0, 0, 0},             // 88
    {524, 157, 570, 181},     // 89 skull top
    {0, 0, 0, 0},             // 90
    {0, 0, 0, 0},             // 91
    {0, 0, 0, 0},             // 92
    {0, 0, 0, 0},             // 93
    {0, 0, 0, 0},             // 94
    {0, 0, 0, 0},             // 95
    {0, 0, 0, 0},             // 96
    {0, 0, 0, 0},             // 97
    {0, 0, 0, 0},             // 98
    {0, 0, 0, 0},             // 99
    {0, 0, 0, 0},             // 100
    {0, 0, 0, 0},             // 101
    {0, 0, 0, 0},             // 102
    {0, 0, 0, 0},             // 103
    {0, 0, 0, 0},             // 104
    {0, 0, 0, 0},             // 105
    {0, 0, 0, 0},             // 106
    {0, 0, 0, 0},             // 107
    {360, 108, 412, 144},     // 108 head
    {0, 0, 0, 0},             // 109
    {0, 0, 0, 0},             // 110
    {0, 0, 0, 0},             // 111
    {0, 0, 0, 0},             // 112
    {0, 0, 0, 0},             // 113
    {0, 0, 0, 0},             // 114
    {1044, 1120, 1058, 1136}, // 115 far hand
    {1062, 1120, 1075, 1142}, // 116 far forearm
    {252, 157, 290, 183},     // 117 far arm reaching
    {60, 189, 78, 207},       // 118 far fist on door
    {639, 157, 653, 181},     // 119 far upper arm
    {365, 189, 393, 201},     // 120 far foot
    {817, 108, 845, 140},     // 121 far shin
    {733, 157, 753, 179},     // 122 far thigh
    {288, 189, 314, 203},     // 123 jaw
    {0, 0, 0, 0},             // 124
    {0, 0, 0, 0},             // 125
    {0, 0, 0, 0},             // 126
    {0, 0, 0, 0},             // 127
    {74, 220, 90, 250},       // 128 near hand
    {0, 0, 0, 0},             // 129
    {444, 157, 462, 183},     // 130 near forearm
    {0, 108, 32, 153},        // 131 near arm holding door
    {158, 157, 173, 184},     // 132 near upper arm
    {177, 157, 192, 184},     // 133 near upper arm stump
    {94, 220, 122, 240},      // 134 near foot
    {596, 157, 614, 181},     // 135 near shin
    {420, 157, 440, 183},     // 136 near thigh
    {186, 0, 270, 92},        // 137 yeti body
    {792, 0, 854, 52},        // 138 yeti head
    {32, 189, 56, 207},       // 139 yeti far hand
    {566, 108, 588, 144},     // 140 yeti far forearm
    {208, 108, 232, 150},     // 141 yeti far upper arm
    {126, 189, 162, 205},     // 142 yeti far foot
    {1035, 108, 1061, 138},   // 143 yeti far shin
    {328, 157, 356, 183},     // 144 yeti far thigh
    {1047, 157, 1083, 175},   // 145 yeti jaw
    {913, 157, 939, 177},     // 146 yeti near hand
    {120, 108, 144, 152},     // 147 yeti near forearm
    {148, 108, 174, 150},     // 148 yeti near upper arm
    {178, 108, 204, 150},     // 149 yeti near upper arm stump
    {32, 220, 70, 246},       // 150 yeti near foot
    {0, 220, 28, 270},        // 151 yeti near shin
    {294, 157, 324, 183},     // 152 yeti near thigh
    {0, 0, 0, 0},             // 153
    {700, 0, 744, 54},        // 154 body
    {469, 189, 481, 198},     // 155 jawpiece
    {0, 0, 0, 0},             // 156
    {657, 108, 669, 142},     // 157 tie
    {411, 455, 482, 501},     // 158 shadow
    {1198, 1196, 1199, 1197}, // 159 hidden: one transparent pixel
    {927, 1108, 1035, 1111},  // 160 strip 108 x 3
    {0, 0, 0, 0},             // 161
    {748, 0, 788, 54},        // 162 polevault body
    {657, 157, 693, 179},     // 163 polevault hips
    {196, 157, 248, 183},     // 164 polevault headband
    {146, 220, 161, 262},     // 165 polevault far forearm
    {220, 189, 252, 204},     // 166 polevault far upper arm
    {943, 157, 959, 177},     // 167 polevault far hand
    {485, 189, 499, 197},     // 168 polevault far toe
    {130, 157, 154, 184},     // 169 polevault far shin
    {429, 189, 445, 201},     // 170 polevault far foot
    {618, 157, 635, 181},     // 171 polevault far thigh
    {901, 108, 921, 139},     // 172 polevault near forearm
    {925, 108, 940, 139},     // 173 polevault near upper arm
    {944, 108, 959, 139},     // 174 polevault near upper arm stump
    {126, 220, 142, 244},     // 175 polevault near foot
    {504, 157, 520, 182},     // 176 polevault near shin
    {449, 189, 465, 198},     // 177 polevault near toe
    {466, 157, 484, 183},     // 178 near thigh athletic
    {503, 189, 707, 196},     // 179 pole left half
    {711, 189, 915, 196},     // 180 pole right half
    {0, 0, 58, 104},          // 181 screen door
    {62, 0, 120, 104},        // 182 screen door torn
    {124, 0, 182, 104},       // 183 screen door wrecked
    {650, 0, 696, 62},        // 184 newspaper body
    {837, 157, 875, 177},     // 185 glasses
    {82, 189, 122, 205},      // 186 bald top
    {1065, 108, 1087, 138},   // 187 paper grip
    {1002, 0, 1032, 50},      // 188 scrap in far hand
    {1113, 108, 1191, 136},   // 189 scrap strip
    {416, 108, 464, 144},     // 190 newspaper head
    {360, 157, 386, 183},     // 191 newspaper near forearm
    {94, 157, 108, 185},      // 192 newspaper near upper arm
    {112, 157, 126, 185},     // 193 newspaper near upper arm stump
    {281, 220, 311, 248},     // 194 newspaper far foot
    {875, 108, 897, 140},     // 195 newspaper far shin
    {72, 157, 90, 185},       // 196 newspaper far thigh
    {697, 157, 729, 179},     // 197 newspaper hips
    {1005, 157, 1043, 175},   // 198 newspaper waist
    {468, 108, 516, 144},     // 199 newspaper head angry
    {274, 0, 342, 72},        // 200 newspaper
    {346, 0, 414, 72},        // 201 newspaper torn
    {418, 0, 486, 72},        // 202 newspaper shredded
    {318, 189, 344, 203},     // 203 newspaper far forearm
    {963, 108, 997, 138},     // 204 newspaper far upper arm
    {0, 189, 28, 207},        // 205 newspaper near foot
    {390, 157, 416, 183},     // 206 newspaper near shin
    {0, 0, 0, 0},             // 207
    {1001, 108, 1031, 138},   // 208 rage mark
    {0, 0, 0, 0},             // 209
    {0, 0, 0, 0},             // 210
    {0, 0, 0, 0},             // 211
};
