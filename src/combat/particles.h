// Particle bursts (the debris of kills) and the drifting speck layer.
#pragma once

#include <cstdint>

struct PARTICLE {
    int32_t colour;
    int32_t x, y;
    int32_t vx, vy;
    int32_t alive;
};

constexpr int PARTICLES = 1000;
constexpr int PARTICLE_RING_LIMIT = 998;  // a burst never reaches this record
constexpr int SPECKS = 350;
constexpr int PARTICLE_COLOUR = 100;
constexpr int PARTICLE_COLOUR_R_HELD = 55;

extern PARTICLE particles[PARTICLES];
extern int32_t particle_ring;
extern PARTICLE specks[SPECKS];

void Particles_init();
void Particles_start(int count, int speed, int base_vx, int base_vy, int x, int y);
void Particles_update();
void Particles_draw();
int Particles_alive_count();

void Specks_init();
void Specks_update();
void Specks_shift(int amount);
void Specks_draw(int band);
int Speck_visible(const PARTICLE* speck);
