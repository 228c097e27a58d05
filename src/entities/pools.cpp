/*
 * Holds the storage of the sprite pools and their ring indices, shared by the loaders, starters
 * and updates; the sizes are fixed, so a start must reuse a record.
 */
#include "entities/pools.h"

BOB laser_shots[LASER_SHOTS];
BOB whales[WHALES];
BOB radar_blips[RADAR_BLIPS];
BOB small_divers[SMALL_DIVERS];
BOB enemy_lasers[ENEMY_LASERS];
BOB anglerfish[ANGLERFISH];
BOB depth_charges[DEPTH_CHARGES];
BOB attack_subs[ATTACK_SUBS];
BOB mini_subs[MINI_SUBS];
BOB walkers[WALKERS];
BOB sub_pods[SUB_PODS];
BOB mines[MINES];
BOB scuba_divers[SCUBA_DIVERS];
BOB divers[DIVERS];
BOB bonus_250[BONUS_TAGS];
BOB bonus_500[BONUS_TAGS];
BOB bonus_1000[BONUS_TAGS];
BOB enemy_bullets[ENEMY_BULLETS];
BOB baby_puffers[BABY_PUFFERS];
BOB puffers[PUFFERS];
BOB squids[SQUIDS];
BOB bombs[BOMBS];
BOB jellyfish[JELLYFISH];
BOB ink_clouds[INK_CLOUDS];
BOB explosions[EXPLOSIONS];
BOB bubbles[BUBBLES];
BOB field_sprites[FIELD_SPRITES];

// The meaning differs by starter: Bullet_fire and Mini_sub_start use the indexed slot and then
// advance, while Ink_start advances first.
int32_t enemy_laser_ring, enemy_bullet_ring, baby_puffer_ring, ink_cloud_ring,
    mini_sub_ring, bomb_ring, explosion_ring, bubble_ring, field_sprite_ring;
