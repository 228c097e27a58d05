// The enemy's machines: sub pods, the homing mini subs they release, mines
// and depth charges.
#pragma once

void Sub_pod_update();
void Mini_sub_start(int x, int y);
void Mini_sub_update();
void Mine_update();
void Depth_charge_update();
