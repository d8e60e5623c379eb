#pragma once
// CoachManager: the base coaches of a match.
class CoachManager {};
