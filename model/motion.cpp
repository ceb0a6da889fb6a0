#include "model/tulvenes.h"

void Tulvenes::FillSpeedTable() {}
void Tulvenes::RandomVelocity(int16_t i) {}
void Tulvenes::AssignSpeeds(int16_t first, int16_t edge, int16_t count) {}
void Tulvenes::ShuffleList(int16_t n) {}
void Tulvenes::ScatterParticles() {}
void Tulvenes::MoveParticle(int16_t i, float d) {}
void Tulvenes::ReflectWall(int16_t i) {}
void Tulvenes::ToPolar(int16_t i, float d) {}
