#pragma once

/// The one walk of every figure that paces a route: out for `duration` seconds, then back for as long.
/// A `phase` puts figures on the same route out of step. Unusable inputs leave a figure at its start.
namespace Quorvel::Presentation::WorkerPatrol {

/// How far along the route the figure is, from 0 to 1. It eases to a halt at both ends.
double Position(double time, double duration, double phase = 0);

/// Whether the figure is on its way back.
bool FacingLeft(double time, double duration, double phase = 0);

}  // namespace Quorvel::Presentation::WorkerPatrol
