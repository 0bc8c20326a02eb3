// The plants' pictures: a painter for every named sprite of the Plants sheet that is shown.
#pragma once

class Sheet;

// The Plants sheet (kCreatureSheetWidth x kCreatureSheetHeight): every sprite that has a
// picture, drawn inside its rectangle, and the zombie pictures that plant nodes sample from
// this image. Returns false after printing what went wrong.
bool drawPlantSheet(Sheet& sheet);
